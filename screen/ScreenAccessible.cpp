/*
 * Answers Qt's accessibility queries for registered widgets and for the squares of the board. The
 * two public registration functions put an entry into a map keyed by widget and install Factory,
 * which Qt calls when it needs an interface; Factory finds the entry and builds the matching one.
 * The board's interface makes its squares as children on demand, and they read the board and the
 * key cursor through it at each query. The maps are shared by the whole process, and an entry is
 * erased when its widget is destroyed.
 */
#include "screen/ScreenAccessible.h"

#include <QAccessibleWidget>
#include <QWidget>

#include <map>

#include "core/Board.h"
#include "core/Cell.h"
#include "game/TurnEditor.h"
#include "gui/WideText.h"
#include "screen/FieldTable.h"
#include "screen/ScreenParts.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"

namespace Tessarix {
namespace {

QString TextOf(int number) {
    return GuiPrimitives::Wide(TextTable::Instance().GetText(number));
}

// The name and value are functions, called at each query, so what is read out follows the current
// state. An empty function leaves the answer to QAccessibleWidget.
struct Described {
    QAccessible::Role role;
    std::function<QString()> name;
    std::function<QString()> value;
};

// Plain pointers, not owned: the view and the parts must live as long as the board's widget can be
// queried.
struct BoardEntry {
    const FieldTable* view;
    const ScreenParts* parts;
};

// The widgets registered here; an entry goes with its widget.
std::map<const QObject*, Described>& DescribedWidgets() {
    static std::map<const QObject*, Described> widgets;
    return widgets;
}

std::map<const QObject*, BoardEntry>& BoardWidgets() {
    static std::map<const QObject*, BoardEntry> widgets;
    return widgets;
}

class DescribedInterface : public QAccessibleWidget {
public:
    DescribedInterface(QWidget* widget, const Described& described)
        : QAccessibleWidget(widget, described.role), described_(described) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && described_.name) return described_.name();
        if (kind == QAccessible::Value && described_.value) return described_.value();
        return QAccessibleWidget::text(kind);
    }

private:
    // A copy, so registering the widget again does not change an interface already built.
    Described described_;
};

class BoardInterface;

// One square of the board: no object of its own, asked through the board.
class SquareInterface : public QAccessibleInterface {
public:
    SquareInterface(const BoardInterface* board, int row, int column)
        : board_(board), row_(row), column_(column) {}

    bool isValid() const override;
    // With no QObject behind it, a square cannot be looked up by object; the board registers it
    // and reaches it by id.
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;

private:
    // Not owned. The board deletes its squares in Forget, which its destructor also calls, so this
    // pointer does not outlast the board.
    const BoardInterface* board_;
    int row_;
    int column_;
};

class BoardInterface : public QAccessibleWidget {
public:
    BoardInterface(QWidget* widget, const BoardEntry& entry)
        : QAccessibleWidget(widget, QAccessible::Table), entry_(entry) {}
    ~BoardInterface() override { Forget(); }

    const ScreenParts& Parts() const { return *entry_.parts; }
    const FieldTable& View() const { return *entry_.view; }
    QWidget* Widget() const { return widget(); }
    int Columns() const { return static_cast<int>(Parts().gameBoard->Columns()); }
    int Rows() const { return static_cast<int>(Parts().gameBoard->Rows()); }

    int childCount() const override { return Rows() * Columns(); }
    // Squares are numbered row by row: with 15 columns, row 2 and column 3 (both from 0) give 2 *
    // 15 + 3 = 33. An index outside the board gives null.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        Cache();
        return QAccessible::accessibleInterface(ids_[static_cast<std::size_t>(index)]);
    }
    // Compares interface pointers, so only squares of the present cache are found; anything else
    // gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        Cache();
        for (std::size_t i = 0; i < ids_.size(); ++i) {
            if (QAccessible::accessibleInterface(ids_[i]) == child) return static_cast<int>(i);
        }
        return -1;
    }
    // The focused child is the square under the key cursor, whichever widget holds Qt's own focus.
    QAccessibleInterface* focusChild() const override {
        if (childCount() == 0) return nullptr;
        const TurnEditor::Cursor cursor = Parts().turn->KeyCursor();
        return child(cursor.row * Columns() + cursor.column);
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The view's widget is the board: its squares start at its corner.
        const QPoint point = widget()->mapFromGlobal(QPoint(x, y));
        const int cell = View().CellSize();
        // Negative positions must go before the division, which rounds towards zero: -5 / 40 is 0
        // and would hit the first row or column. The test of `cell` also prevents a division by
        // zero.
        if (cell <= 0 || point.x() < 0 || point.y() < 0) return nullptr;
        // With squares of 40 pixels, the point (130, 85) is row 2, column 3.
        const int row = point.y() / cell;
        const int column = point.x() / cell;
        if (row >= Rows() || column >= Columns()) return nullptr;
        return child(row * Columns() + column);
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return TextOf(Text::BoardName);
        if (kind == QAccessible::Value && childCount() > 0) {
            const TurnEditor::Cursor cursor = Parts().turn->KeyCursor();
            return TextOf(Text::CursorName) + ": " +
                   SquareDescription(Parts(), cursor.row, cursor.column);
        }
        return QAccessibleWidget::text(kind);
    }

private:
    // One interface for each square of the board as it is now sized.
    void Cache() const {
        // Both dimensions are compared, not the number of squares, since 10 by 20 and 20 by 10
        // need different rows and columns. The initial -1 matches no board, so the first call
        // builds the list. A rebuild deletes the old squares, so pointers to them must not be kept
        // across a change of size.
        if (cachedRows_ == Rows() && cachedColumns_ == Columns()) return;
        Forget();
        cachedRows_ = Rows();
        cachedColumns_ = Columns();
        for (int row = 0; row < cachedRows_; ++row) {
            for (int column = 0; column < cachedColumns_; ++column) {
                // Registering hands the square to Qt, which deletes it through its id. The order
                // of the loops must match the numbering used in child.
                ids_.push_back(QAccessible::registerAccessibleInterface(
                    new SquareInterface(this, row, column)));
            }
        }
    }
    void Forget() const {
        for (const QAccessible::Id id : ids_)
            QAccessible::deleteAccessibleInterface(id);
        ids_.clear();
        // Marks the cache as empty so that the next Cache call builds it again.
        cachedRows_ = cachedColumns_ = -1;
    }

    BoardEntry entry_;
    mutable std::vector<QAccessible::Id> ids_;
    mutable int cachedRows_ = -1;
    mutable int cachedColumns_ = -1;
};

// The size is read live, so a square left beyond the edge of a smaller board reports itself
// invalid even before the cache is rebuilt.
bool SquareInterface::isValid() const {
    return board_->isValid() && row_ < board_->Rows() && column_ < board_->Columns();
}

QAccessibleInterface* SquareInterface::parent() const {
    // The squares hold a const pointer, as the board makes them inside const methods, while Qt's
    // signature asks for a plain one.
    return const_cast<BoardInterface*>(board_);
}

QString SquareInterface::text(QAccessible::Text kind) const {
    return kind == QAccessible::Name ? SquareDescription(board_->Parts(), row_, column_)
                                     : QString();
}

// The reverse of the board's childAt, in screen coordinates: column 3 with squares of 40 pixels
// starts 120 pixels from the widget's left edge.
QRect SquareInterface::rect() const {
    const int cell = board_->View().CellSize();
    return QRect(board_->Widget()->mapToGlobal(QPoint(column_ * cell, row_ * cell)),
                 QSize(cell, cell));
}

QAccessible::State SquareInterface::state() const {
    QAccessible::State state;
    state.focusable = true;
    const TurnEditor::Cursor cursor = board_->Parts().turn->KeyCursor();
    state.focused = cursor.row == row_ && cursor.column == column_;
    return state;
}

// Looks up by object and ignores the class name. Null for a widget not registered lets Qt go on to
// its other factories. The board map is asked first, so a widget in both maps is treated as a
// board.
QAccessibleInterface* Factory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (const auto board = BoardWidgets().find(object); board != BoardWidgets().end()) {
        return new BoardInterface(widget, board->second);
    }
    if (const auto found = DescribedWidgets().find(object); found != DescribedWidgets().end()) {
        return new DescribedInterface(widget, found->second);
    }
    return nullptr;
}

void InstallFactory() {
    // The initialiser of a local static runs once, so repeated registrations do not install the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

template <typename Entry>
void Register(std::map<const QObject*, Entry>& widgets, QWidget* widget, Entry entry) {
    InstallFactory();
    // A second registration replaces the first entry.
    widgets[widget] = std::move(entry);
    // By the time destroyed is emitted the widget part is already gone, so the pointer serves only
    // as a key. Capturing the map by reference holds because both maps are static.
    QObject::connect(widget, &QObject::destroyed,
                     [&widgets](QObject* gone) { widgets.erase(gone); });
}

}  // namespace

void DescribeForScreenReaders(QWidget* widget, QAccessible::Role role,
                              std::function<QString()> name, std::function<QString()> value) {
    if (!widget) return;
    Register(DescribedWidgets(), widget, Described{role, std::move(name), std::move(value)});
}

// Only the addresses of `view` and `parts` are stored, so neither may be a temporary.
void MakeBoardAccessible(QWidget* widget, const FieldTable& view, const ScreenParts& parts) {
    if (!widget) return;
    Register(BoardWidgets(), widget, BoardEntry{&view, &parts});
}

// Joins position, premium, letter and tile marks in that order. Row and column count from 0 and
// must lie on the board; row 7, column 7 is spoken as 8 and H. The premium is named even when a
// tile covers it.
QString SquareDescription(const ScreenParts& parts, int row, int column) {
    QStringList words;
    words << TextOf(Text::SquareAt).arg(row + 1).arg(QChar(u'A' + column));
    const Board& board = *parts.gameBoard;
    const auto r = static_cast<unsigned>(row);
    const auto c = static_cast<unsigned>(column);
    switch (static_cast<PremiumKind>(board.Premium(r, c))) {
        case PremiumKind::DoubleLetter:
            words << TextOf(Text::DoubleLetterName);
            break;
        case PremiumKind::TripleLetter:
            words << TextOf(Text::TripleLetterName);
            break;
        case PremiumKind::DoubleWord:
            words << TextOf(Text::DoubleWordName);
            break;
        case PremiumKind::TripleWord:
            words << TextOf(Text::TripleWordName);
            break;
        case PremiumKind::Start:
            words << TextOf(Text::StartSquareName);
            break;
        default:
            break;
    }
    const char16_t letter = parts.turn->SquareLetter(row, column);
    // Zero means no letter lies here, so the joker and fresh marks, which describe a tile, are not
    // asked for.
    if (letter == 0) {
        words << TextOf(Text::EmptySquare);
        return words.join(", ");
    }
    words << QString(QChar(letter));
    if (board.IsJoker(r, c)) words << TextOf(Text::JokerName);
    if (board.IsFresh(r, c)) words << TextOf(Text::LaidThisTurn);
    return words.join(", ");
}

// Jokers are named as such instead of by letter. With no tiles the label is followed by the text
// for an empty square, so the description does not end at the colon.
QString TilesDescription(int labelText, const std::vector<TileToken>& tiles) {
    QStringList names;
    for (const TileToken& tile : tiles)
        names << (tile.IsJoker() ? TextOf(Text::JokerName) : QString(QChar(tile.letter)));
    if (names.isEmpty()) names << TextOf(Text::EmptySquare);
    return TextOf(labelText) + ": " + names.join(", ");
}

}  // namespace Tessarix
