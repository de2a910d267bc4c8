#pragma once
// Makes a folder read-only for the life of the object, as a player's folder is whose write
// permission was taken away: no one may write in it. Root passes over permissions, so a test
// run as root meanwhile does its file work on this thread as the unprivileged user "nobody"
// (setfsuid drops the rights that pass over permissions, for the calling thread alone). Keep the
// object's life to the writes under test, on the thread that makes them.

#include <sys/fsuid.h>
#include <unistd.h>

#include <filesystem>

namespace TestSupport {

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
        namespace fs = std::filesystem;
        std::error_code error;
        saved_ = fs::status(folder_, error).permissions();
        if (error) return;
        // Readable and searchable by everyone, "nobody" included; writable by no one.
        fs::permissions(folder_,
                        fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                            fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec,
                        fs::perm_options::replace, error);
        if (error) return;
        changed_ = true;
        if (::geteuid() == 0) {
            ::setfsuid(kNobody);
            // setfsuid answers with the previous value: asking again shows whether it took.
            asNobody_ = static_cast<uid_t>(::setfsuid(kNobody)) == kNobody;
            if (!asNobody_) return;
        }
        active_ = true;
    }
    ~ReadOnlyFolder() {
        if (asNobody_) ::setfsuid(0);
        std::error_code ignored;
        if (changed_) std::filesystem::permissions(folder_, saved_, ignored);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // False when the folder could not be made read-only for this process.
    bool Active() const { return active_; }

private:
    static constexpr uid_t kNobody = 65534;
    std::filesystem::path folder_;
    std::filesystem::perms saved_{};
    bool changed_ = false;
    bool asNobody_ = false;
    bool active_ = false;
};

}  // namespace TestSupport
