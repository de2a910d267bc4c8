/*
 * Loads the player's choices from settings.ini, hands them out under one lock and writes them
 * back. The constructor settles the folders first, then fills the active and pending copies from
 * the file or from the defaults. The letter set, the dictionary path and the word list's name
 * follow from the active language and are derived again when the active copy is replaced.
 * Single-value getters read the active copy, ApplyPendingSettings puts the pending one in its
 * place, and both kinds of save go through Write. The registry reader has to be set before the
 * first call of Instance.
 */
#include "settings/Settings.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/Exceptions.h"
#include "core/FileReplace.h"
#include "settings/SettingsFile.h"

namespace Tessarix {
namespace {

constexpr const char* kSettingsFile = "settings.ini";

std::function<InstallRegistry()>& RegistryReader() {
    static std::function<InstallRegistry()> reader;
    return reader;
}

// The static is built on first use and destroyed at normal process exit, which is when the
// Settings destructor makes the last save.
std::unique_ptr<Settings>& InstanceSlot() {
    static std::unique_ptr<Settings> instance;
    return instance;
}

bool EndsWithTbl(const std::string& name) {
    // For a shorter name size() - 4 would wrap round to a huge position and substr would throw.
    if (name.size() < 4) return false;
    std::string suffix = name.substr(name.size() - 4);
    // tolower is undefined for negative values, which a plain char above 127 may be, hence the
    // unsigned char. "GRAND.TBL" passes as well as "Grand.tbl".
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return suffix == ".tbl";
}

}  // namespace

Settings::Settings(const InstallRegistry& registry) {
    if (!registry.keyExists) throw ERegMissing();
    if (registry.installDir && !registry.installDir->empty()) {
        installFolder_ = *registry.installDir;
        if (installFolder_.back() != '/') installFolder_ += '/';
    }
    // Reads installFolder_, so it may run only once that is set. With InstallDir "/opt/t" an unset
    // folder gives "/opt/t/", and "/home/p" gives "/home/p/".
    const auto folderOr = [this](const std::optional<std::string>& folder) {
        if (!folder || folder->empty()) return installFolder_;
        return folder->back() == '/' ? *folder : *folder + '/';
    };
    configFolder_ = folderOr(registry.configDir);
    playerFolder_ = folderOr(registry.playerDir);
    try {
        const std::string fileText = ReadSettingsText(SettingsPath());
        const SettingsMap file = ParseSettings(fileText);
        GameSettings read;
        LanguageSetting interfaceLanguage;
        ReadSettingKeys(file, read, interfaceLanguage);
        active_ = read;
        pending_ = read;
        interfaceLanguage_ = interfaceLanguage;
        SelectLanguageData();
        // A file that holds exactly what would be written is not written again at the end.
        if (WriteSettingKeys(read, interfaceLanguage) == fileText) savedText_ = fileText;
    } catch (const ESettFile&) {  // no file to read: everything takes its default
        // savedText_ stays unset on this path, so the first save writes the file even when no
        // value was changed.
        ResetToDefaults();
    }
}

Settings::~Settings() {
    // Only Instance() sets the flag, so an object built directly leaves the file alone when it
    // goes.
    if (saveOnDestroy_) SaveSettings();
}

Settings& Settings::Instance() {
    auto& slot = InstanceSlot();
    if (!slot) {
        const auto& reader = RegistryReader();
        // Without a reader the default InstallRegistry has keyExists false and the constructor
        // throws ERegMissing. The slot then stays empty, and the next call tries again.
        slot = std::make_unique<Settings>(reader ? reader() : InstallRegistry{});
        slot->saveOnDestroy_ = true;
    }
    return *slot;
}

// An object that exists already is not rebuilt: the new reader counts from the next time
// Instance() has to create one.
void Settings::SetRegistryReader(std::function<InstallRegistry()> reader) {
    RegistryReader() = std::move(reader);
}

// References obtained from Instance() before this call dangle after it.
void Settings::DestroyInstance() {
    InstanceSlot().reset();
}

void Settings::ResetToDefaults() {
    TakeDefaults(active_, interfaceLanguage_);
    pending_ = active_;
    SelectLanguageData();
}

// Takes no lock itself: mutex_ is not recursive, so callers hold it already, except in the
// constructor, where no other thread has the object yet. Every language but Russian gets the
// English data.
void Settings::SelectLanguageData() {
    const bool russian = active_.language == LanguageKind::Russian;
    letters_ = russian ? &LetterSet::Russian() : &LetterSet::English();
    userWordsFileName_ = russian ? "russian.cus" : "english.cus";
    dictionaryPath_ = installFolder_ + (russian ? "russian.dic" : "english.dic");
}

// Needs no lock, since configFolder_ is set only in the constructor. Write calls this with the
// lock held, so locking here would deadlock.
std::string Settings::SettingsPath() const {
    return configFolder_ + kSettingsFile;
}

GameSettings Settings::Active() const {
    std::lock_guard lock(mutex_);
    return active_;
}

GameSettings Settings::Pending() const {
    std::lock_guard lock(mutex_);
    return pending_;
}

void Settings::SetPending(const GameSettings& pending) {
    std::lock_guard lock(mutex_);
    pending_ = pending;
}

LanguageSetting Settings::InterfaceLanguage() const {
    std::lock_guard lock(mutex_);
    return interfaceLanguage_;
}

void Settings::SetInterfaceLanguage(const LanguageSetting& language) {
    std::lock_guard lock(mutex_);
    interfaceLanguage_ = language;
}

// This getter and the next five go through Active(), which copies the whole struct. Two separate
// calls may fall on either side of ApplyPendingSettings; a single Active() gives a seat and a name
// that belong together.
SeatSetting Settings::FirstPlayer() const {
    return Active().firstPlayer;
}
std::string Settings::FirstPlayerName() const {
    return Active().firstPlayerName;
}
SeatSetting Settings::SecondPlayer() const {
    return Active().secondPlayer;
}
std::string Settings::SecondPlayerName() const {
    return Active().secondPlayerName;
}
LanguageSetting Settings::Language() const {
    return Active().language;
}
std::string Settings::Table() const {
    return Active().table;
}

int Settings::BagSize() const {
    std::lock_guard lock(mutex_);
    return active_.bagSize;
}

Level Settings::ComputerLevel() const {
    std::lock_guard lock(mutex_);
    return active_.level;
}

int Settings::RackSize() const {
    std::lock_guard lock(mutex_);
    return active_.rackSize;
}

bool Settings::UseCustomDictionary() const {
    std::lock_guard lock(mutex_);
    return active_.useCustomDictionary;
}

bool Settings::AvoidOffensiveWords() const {
    std::lock_guard lock(mutex_);
    return active_.avoidOffensiveWords;
}

bool Settings::KeepGames() const {
    std::lock_guard lock(mutex_);
    return active_.keepGames;
}

void Settings::SetKeepGames(bool keep) {
    std::lock_guard lock(mutex_);
    active_.keepGames = keep;
    // With the active copy alone changed, the next ApplyPendingSettings would bring the old value
    // back.
    pending_.keepGames = keep;
}

bool Settings::ScreenKeyboard() const {
    std::lock_guard lock(mutex_);
    return active_.screenKeyboard;
}

void Settings::SetScreenKeyboard(bool on) {
    std::lock_guard lock(mutex_);
    active_.screenKeyboard = on;
    pending_.screenKeyboard = on;
}

std::string Settings::KeptGamesFolder() const {
    std::lock_guard lock(mutex_);
    // Beside the player's other files: the installation folder may be read-only.
    return playerFolder_.empty() ? std::string() : playerFolder_ + "games/";
}

std::string Settings::InstallFolder() const {
    std::lock_guard lock(mutex_);
    return installFolder_;
}

std::string Settings::ConfigFolder() const {
    std::lock_guard lock(mutex_);
    return configFolder_;
}

std::string Settings::PlayerFolder() const {
    std::lock_guard lock(mutex_);
    return playerFolder_;
}

std::string Settings::TablePath() const {
    std::lock_guard lock(mutex_);
    // "/opt/t/" and "Classic.tbl" give "/opt/t/Classic.tbl"; with no installation folder the bare
    // name is left, relative to the working directory.
    return installFolder_ + active_.table;
}

std::string Settings::DictionaryPath() const {
    std::lock_guard lock(mutex_);
    return dictionaryPath_;
}

std::string Settings::UserWordsFileName() const {
    std::lock_guard lock(mutex_);
    return userWordsFileName_;
}

std::string Settings::UserWordsPath() const {
    std::lock_guard lock(mutex_);
    return playerFolder_ + userWordsFileName_;
}

std::string Settings::UserWordsPathFor(const std::string& language) const {
    std::lock_guard lock(mutex_);
    // Any text but exactly "russian" means the English list, whatever the active language is.
    return playerFolder_ + (language == "russian" ? "russian.cus" : "english.cus");
}

// The lock covers only the reading of the pointer. A reference kept across ApplyPendingSettings
// still names the set that was chosen before.
const LetterSet& Settings::Letters() const {
    std::lock_guard lock(mutex_);
    return *letters_;
}

std::vector<int> Settings::TileCounts() const {
    std::lock_guard lock(mutex_);
    return letters_->TileCounts(active_.bagSize);
}

void Settings::ApplyPendingSettings() {
    std::lock_guard lock(mutex_);
    active_ = pending_;
    // Has to follow the assignment, because it reads active_.language.
    SelectLanguageData();
}

std::error_code Settings::SaveSettings() const {
    return Write(false);
}

std::error_code Settings::SaveChosenSettings() const {
    return Write(true);
}

std::error_code Settings::Write(bool pending) const {
    std::string text;
    std::string path;
    {
        std::lock_guard lock(mutex_);
        text = WriteSettingKeys(pending ? pending_ : active_, interfaceLanguage_);
        path = SettingsPath();
        // Exit, the main window's end and this object's end all save: what this process wrote
        // already is not written again.
        if (savedText_ && *savedText_ == text) return {};
    }
    std::error_code error;
    // Runs without the lock, so that a slow disk does not hold up a thread that only wants to read
    // a setting.
    if (!ReplaceFileContents(path, text, error)) return error;
    std::lock_guard lock(mutex_);
    savedText_ = std::move(text);
    return {};
}

std::vector<std::string> Settings::ListTableFiles() {
    namespace fs = std::filesystem;
    // InstallFolder() takes the lock by itself, so it has to be called while this method does not
    // hold it.
    const std::string folder = InstallFolder();
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened gives the end iterator at once and so an empty list; an error
    // part-way ends the search with the names found so far.
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), error), end;
         !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        std::string name = it->path().filename().string();
        // A name with a line break could not be kept in settings.ini.
        if (EndsWithTbl(name) && name.find_first_of("\r\n") == std::string::npos) {
            names.push_back(std::move(name));
        }
    }
    // The file system lists in no stable order; players expect the same list every time.
    std::sort(names.begin(), names.end());
    std::lock_guard lock(mutex_);
    // An empty list is kept too, and TableFileList then returns it without searching again.
    tableFiles_ = names;
    return names;
}

std::vector<std::string> Settings::TableFileList() {
    {
        std::lock_guard lock(mutex_);
        if (tableFiles_) return *tableFiles_;
    }
    return ListTableFiles();
}

void Settings::EnsureTableSelected() {
    const std::vector<std::string> tables = TableFileList();
    // Start-up shows its own text for this; the message is for any other caller.
    if (tables.empty()) throw ETableFile("Can't find table files.");
    std::lock_guard lock(mutex_);
    // Only an empty name is filled in here; a name whose file is gone is left to
    // ReplaceMissingTable.
    if (active_.table.empty()) {
        active_.table = tables.front();
        pending_.table = tables.front();
    }
    SelectLanguageData();
}

std::string Settings::ReplaceMissingTable() {
    const std::vector<std::string> tables = ListTableFiles();
    if (tables.empty()) throw ETableFile("Can't find table files.");
    std::lock_guard lock(mutex_);
    if (std::find(tables.begin(), tables.end(), active_.table) != tables.end()) return {};
    // With "Old.tbl" active and only "Classic.tbl" and "Grand.tbl" in the folder, "Old.tbl" is
    // returned and "Classic.tbl" takes its place. The moved-from string is assigned again on the
    // next line.
    std::string missing = std::move(active_.table);
    active_.table = tables.front();
    pending_.table = tables.front();
    return missing;
}

}  // namespace Tessarix
