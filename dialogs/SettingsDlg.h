#pragma once
// The settings sheet that "New game" opens: four pages on a tab widget with the tabs at the
// bottom (over the menu bar), each page drawn on picture 141 with two labels and its controls,
// and each with its own "Play" (197) and "Cancel" (222) button:
//
//   page 0 "Players"     1. [human|computer] [name]     2. [human|computer] [name]
//   page 1 "Chips"       Chips in pool [not many|many|plenty]   Chips in hand [5|6|7]
//   page 2 "Dictionary"  Dictionary [english|russian]   [x] Add new word to My dictionary
//                        [x] Computer avoids offensive words (a third row: its buttons lie a
//                        row lower than on the other pages)
//   page 3 "Other"       Table [table files]            Difficulty [easy|normal|hard|expert]
//
// The sheet keeps its own copy of the game settings, taken from the active settings once,
// when it is constructed. An opening builds every page's controls from that copy when the page
// is first turned to ("visited"). Closing with Play, or with the title strip's OK, reads the
// visited pages back into the copy, writes all the values to the pending settings, stops a
// running game and starts a new one, which makes them active. Cancel changes nothing, so the
// next opening shows the values of the last confirmed one.
//
// Controls report through the window procedure (ControlCommands.h) with their identifiers
// below; the pages are windows of their own whose painting and help requests reach the sheet.
// While page 0 is showing, the on-screen keyboard is raised for the names.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

#include <array>
#include <string>
#include <vector>

#include "gui/FullScreenWindow.h"
#include "gui/ImageStrip.h"
#include "settings/Settings.h"

namespace Tessarix {

class GameControl;

class SettingsDlg : public GuiPrimitives::FullScreenWindow {
public:
    static constexpr int kPageCount = 4;
    // Control identifiers of the page templates.
    static constexpr int kPlayButton = 197;
    static constexpr int kCancelButton = 222;
    static constexpr int kFirstType = 214;
    static constexpr int kSecondType = 215;
    static constexpr int kFirstName = 216;
    static constexpr int kSecondName = 217;
    static constexpr int kPoolSize = 218;
    static constexpr int kHandSize = 219;
    static constexpr int kLanguage = 220;
    static constexpr int kTable = 221;
    static constexpr int kDifficulty = 223;
    static constexpr int kUseMyDictionary = 228;
    static constexpr int kAvoidOffensive = 229;
    static constexpr int kTabs = 0x3020;
    static constexpr int kNameLength = 10;

    SettingsDlg(GuiPrimitives::Window* mainWindow, GameControl& game);
    ~SettingsDlg() override;

    // Loads the picture (ECreateResource without it) and creates the window, hidden.
    void Create();
    // Shows the sheet at page 0 over the main window, which stays disabled until it closes.
    void Open();
    // Closes an open sheet as its Cancel button does.
    void Cancel();

    // While open: the tab widget, the current page and the controls of the visited pages
    // (null for a page not visited in this opening). Handed out for the tests, which fill in
    // the sheet as a player does, and for the start-up probe's Play.
    QTabWidget* Tabs() const { return tabs_; }
    int CurrentPage() const;
    // Turns to a page, as a tap on its tab does.
    void TurnTo(int page);
    bool Visited(int page) const { return visited_.at(page); }
    QPushButton* PlayButton(int page) const { return pages_.at(page).play; }
    QPushButton* CancelButton(int page) const { return pages_.at(page).cancel; }
    QWidget* Page(int page) const { return pages_.at(page).widget; }
    QComboBox* FirstType() const { return firstType_; }
    QComboBox* SecondType() const { return secondType_; }
    QLineEdit* FirstName() const { return firstName_; }
    QLineEdit* SecondName() const { return secondName_; }
    QComboBox* PoolSize() const { return poolSize_; }
    QComboBox* HandSize() const { return handSize_; }
    QComboBox* Language() const { return language_; }
    QCheckBox* UseMyDictionary() const { return useMyDictionary_; }
    QCheckBox* AvoidOffensive() const { return avoidOffensive_; }
    QComboBox* Table() const { return table_; }
    QComboBox* Difficulty() const { return difficulty_; }

    GuiPrimitives::Window* FindByHandle(GuiPrimitives::WindowHandle handle) override;
    void Paint(QPainter& painter, const QRect& invalid) override;
    void HandleMessage(int code, GuiPrimitives::WParam wParam,
                       GuiPrimitives::LParam lParam) override;
    void Relayout() override;

private:
    struct PageParts {
        QPointer<QWidget> widget;
        QPointer<QPushButton> play;
        QPointer<QPushButton> cancel;
    };

    void BuildSheet();
    void PageChanged(int page);
    void InitPage(int page);
    void InitPlayers();
    void InitChips();
    void InitDictionary();
    void InitOther();
    void PlayerTypeChanged(int row);
    void ShowComputerName(int row);
    void PaintPage(int page, QPainter& painter);
    void Finish();
    void Apply();
    void ReadPlayers();
    void ReadChips();
    void ReadDictionary();
    void ReadOther();
    void ForgetControls();
    void PlaceControls();
    QComboBox* MakeCombo(QWidget* page, int id);

    GameControl& game_;
    GuiPrimitives::ImageStrip picture_;
    GameSettings copy_;
    // The table files offered on page 3, in the order of the combo box.
    std::vector<std::string> tableFiles_;
    std::array<bool, kPageCount> visited_{};
    bool applyOnClose_ = false;
    int shownPage_ = -1;

    QPointer<QTabWidget> tabs_;
    std::array<PageParts, kPageCount> pages_;
    QPointer<QComboBox> firstType_;
    QPointer<QComboBox> secondType_;
    QPointer<QLineEdit> firstName_;
    QPointer<QLineEdit> secondName_;
    QPointer<QComboBox> poolSize_;
    QPointer<QComboBox> handSize_;
    QPointer<QComboBox> language_;
    QPointer<QCheckBox> useMyDictionary_;
    QPointer<QCheckBox> avoidOffensive_;
    QPointer<QComboBox> table_;
    QPointer<QComboBox> difficulty_;
};

}  // namespace Tessarix
