#pragma once
// The program's own exceptions: a negative code and an 8-bit message (Windows-1251 text).
// Few places catch them: the start-up guard, the window procedure's failure report and the
// game thread (file errors are fatal, rule violations let the player try again).

#include <exception>
#include <string>

class Exception : public std::exception {
public:
    Exception(int code, std::string message) : code_(code), message_(std::move(message)) {}
    int Code() const noexcept { return code_; }
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    int code_;
    std::string message_;
};

// The installation key "\Software\Quenvale\Tessarix" is missing.
class ERegMissing : public Exception {
public:
    ERegMissing() : Exception(-306, {}) {}
};

// The game thread could not be started.
class EThread : public Exception {
public:
    EThread() : Exception(-1, {}) {}
};

// A move breaks a placement rule; the message is what the player reads.
class ECheck : public Exception {
public:
    explicit ECheck(std::string message) : Exception(-3, std::move(message)) {}
};

// A word of the move is not in the dictionary; the message is the word alone.
class ECheckWord : public Exception {
public:
    explicit ECheckWord(std::string word) : Exception(-307, std::move(word)) {}
};

namespace GuiPrimitives {

class EGui : public Exception {
public:
    using Exception::Exception;
};

// Another copy of the program is running (it has been brought to the front).
class EInit : public EGui {
public:
    EInit() : EGui(-202, {}) {}
};

// A window operation that the window does not implement.
class EUnimplemented : public EGui {
public:
    EUnimplemented() : EGui(-203, {}) {}
};

// A picture, back buffer or drawing surface could not be made; the message is the system's.
class ECreateResource : public EGui {
public:
    explicit ECreateResource(std::string systemText) : EGui(-204, std::move(systemText)) {}
};

class EGetClientRect : public EGui {
public:
    EGetClientRect() : EGui(-206, "Can't take Windows rectangle") {}
};

}  // namespace GuiPrimitives

namespace Tessarix {

class ETessarix : public Exception {
public:
    using Exception::Exception;
};

// A board table file is missing, short or malformed.
class EMapFile : public ETessarix {
public:
    explicit EMapFile(std::string message) : ETessarix(-301, std::move(message)) {}
};

// A dictionary file cannot be opened.
class EDictFile : public ETessarix {
public:
    explicit EDictFile(std::string message) : ETessarix(-302, std::move(message)) {}
};

// settings.ini cannot be opened.
class ESettFile : public ETessarix {
public:
    ESettFile() : ETessarix(-303, {}) {}
};

// settings.ini lacks a key.
class ENoKey : public ETessarix {
public:
    ENoKey() : ETessarix(-304, {}) {}
};

// No board table file exists in the installation folder. The message says so: a failure
// report shows it before " Application will be closed.".
class ETableFile : public ETessarix {
public:
    explicit ETableFile(std::string message) : ETessarix(-305, std::move(message)) {}
};

}  // namespace Tessarix
