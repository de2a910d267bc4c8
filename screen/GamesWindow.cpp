/*
 * Shows the kept games as rows of a tree and passes the chosen one on to the replay view or to
 * deletion. Create builds the widgets once and must come before OpenGames, which reads the folder
 * into library_ and fills texts and rows from it. Each game's row carries its index into
 * library_.games, and filtering, opening and deleting go through that index, so the rows must be
 * refilled whenever library_ is replaced. The replay and statistics windows get a callback that
 * opens this window again.
 */
#include "screen/GamesWindow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidget>

#include "game/KeptGames.h"
#include "game/RecordFile.h"
#include "gui/HelpLauncher.h"
#include "gui/MessageBoxes.h"
#include "gui/WideText.h"
#include "screen/ReplayWindow.h"
#include "screen/StatisticsWindow.h"
#include "settings/Settings.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"

namespace Tessarix {

using namespace GuiPrimitives;

namespace {

QString TextOf(int number) {
    return Wide(TextTable::Instance().GetText(number));
}

// The header labels in FillTexts and the cells in FillList must keep this order; kColumns is the
// number of columns.
enum Column { DateColumn, PlayersColumn, LanguageColumn, ScoreColumn, WinnerColumn, kColumns };

// The row's index into the library's games.
constexpr int kIndexRole = Qt::UserRole;

QString Players(const GameSummary& game) {
    return Wide(game.seats[0].name) + QString::fromUtf8(" \u2013 ") + Wide(game.seats[1].name);
}

}  // namespace

GamesWindow::GamesWindow(Window* mainWindow, ReplayWindow& replay, StatisticsWindow& statistics)
    : FullScreenWindow(mainWindow, "TessarixGames", "Vellora"),
      replay_(replay),
      statisticsWindow_(statistics) {}

void GamesWindow::Create() {
    CreateOnFrame();
    QWidget* handle = GetHandle();
    auto* layout = new QVBoxLayout(handle);
    layout->setContentsMargins(4, 4, 4, 4);
    title_ = new QLabel(handle);
    layout->addWidget(title_);
    search_ = new QLineEdit(handle);
    search_->setClearButtonEnabled(true);
    QObject::connect(search_, &QLineEdit::textChanged, [this] { Filter(); });
    layout->addWidget(search_);
    list_ = new QTreeWidget(handle);
    list_->setColumnCount(kColumns);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAlternatingRowColors(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->header()->setStretchLastSection(false);
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The players' names take the width that the other columns, fitted to their contents, leave
    // over. The stretching of the last section is off so that the winner does not compete for it.
    list_->header()->setSectionResizeMode(PlayersColumn, QHeaderView::Stretch);
    QObject::connect(list_, &QTreeWidget::itemActivated, [this] { OpenChosen(); });
    // The handler uses buttons created further down. That is sound because the list has no rows,
    // and so no selection, until FillList runs.
    QObject::connect(list_, &QTreeWidget::itemSelectionChanged, [this] {
        open_->setEnabled(Chosen() >= 0);
        delete_->setEnabled(Chosen() >= 0);
    });
    layout->addWidget(list_, 1);
    notes_ = new QLabel(handle);
    notes_->setWordWrap(true);
    notes_->setStyleSheet("color: #a02020");
    layout->addWidget(notes_);
    auto* buttons = new QHBoxLayout;
    open_ = new QPushButton(handle);
    delete_ = new QPushButton(handle);
    statistics_ = new QPushButton(handle);
    QObject::connect(open_, &QPushButton::clicked, [this] { OpenChosen(); });
    QObject::connect(delete_, &QPushButton::clicked, [this] { DeleteChosen(); });
    QObject::connect(statistics_, &QPushButton::clicked, [this] {
        // The way back is Open, not OpenGames: the list returns as it was, without reading the
        // folder again.
        statisticsWindow_.OpenStatistics(library_.games, [this] { Open(); });
    });
    buttons->addWidget(open_);
    buttons->addWidget(delete_);
    buttons->addStretch(1);
    buttons->addWidget(statistics_);
    layout->addLayout(buttons);
    keep_ = new QCheckBox(handle);
    QObject::connect(keep_, &QCheckBox::toggled,
                     [](bool on) { Settings::Instance().SetKeepGames(on); });
    layout->addWidget(keep_);
}

// The library is read first because FillTexts shows its notes and FillList its games. Without a
// folder the library is empty and nothing is read. The search text is not cleared, so it narrows
// the new list too.
void GamesWindow::OpenGames() {
    folder_ = Settings::Instance().KeptGamesFolder();
    library_ = folder_.empty() ? LibraryIndex{} : ReadLibrary(folder_);
    FillTexts();
    FillList();
    Open();
}

void GamesWindow::FillTexts() {
    // The label shows rich text, so the title is escaped before the bold tags go round it.
    title_->setText("<b>" + TextOf(Text::GamesTitle).toHtmlEscaped() + "</b>");
    search_->setPlaceholderText(TextOf(Text::GamesSearch));
    list_->setHeaderLabels({TextOf(Text::GamesDate), TextOf(Text::GamesPlayers),
                            TextOf(Text::GamesLanguage), TextOf(Text::GamesScore),
                            TextOf(Text::GamesWinner)});
    open_->setText(TextOf(Text::GamesOpen));
    delete_->setText(TextOf(Text::GamesDelete));
    statistics_->setText(TextOf(Text::GamesStatistics));
    keep_->setText(TextOf(Text::GamesKeep));
    // Setting the box from the settings would otherwise fire toggled and write the same value
    // back.
    const QSignalBlocker block(keep_);
    keep_->setChecked(Settings::Instance().KeepGames());
    // The line names only what stands before a note's first colon: "a.txt: bad line" gives
    // "a.txt". A note without a colon is shown whole. The full notes go into the tooltip.
    QStringList skipped;
    for (const std::string& note : library_.notes)
        skipped << Wide(note.substr(0, note.find(':')));
    notes_->setVisible(!skipped.isEmpty());
    notes_->setText(TextOf(Text::GamesSkipped).arg(skipped.join(", ")));
    QStringList reasons;
    for (const std::string& note : library_.notes)
        reasons << Wide(note);
    notes_->setToolTip(reasons.join("\n"));
}

void GamesWindow::FillList() {
    list_->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(library_.games.size()));
    for (std::size_t i = 0; i < library_.games.size(); ++i) {
        const GameSummary& game = library_.games[i];
        // A winner of 0 is a draw; 1 and 2 are seats, hence the index less one.
        const QString winner =
            game.winner == 0 ? TextOf(Text::GamesDraw) : Wide(game.seats[game.winner - 1].name);
        auto* item = new QTreeWidgetItem(QStringList{
            Wide(StampText(game.stamp)), Players(game),
            TextOf(game.language == "russian" ? Text::GamesRussian : Text::GamesEnglish),
            QString("%1 : %2").arg(game.seats[0].score).arg(game.seats[1].score), winner});
        // The game is found by this index and not by the row's position. The cast keeps it an int,
        // as Filter and Chosen read it.
        item->setData(DateColumn, kIndexRole, static_cast<int>(i));
        item->setTextAlignment(ScoreColumn, Qt::AlignCenter);
        items.push_back(item);
    }
    list_->addTopLevelItems(items);
    if (items.isEmpty()) {
        // The placeholder row has index -1, so Filter never hides it and Chosen never takes it for
        // a game. Without item flags it cannot be selected either.
        auto* none = new QTreeWidgetItem(QStringList{TextOf(Text::GamesNone)});
        none->setData(DateColumn, kIndexRole, -1);
        none->setFirstColumnSpanned(true);
        none->setFlags(Qt::NoItemFlags);
        list_->addTopLevelItem(none);
        // The tree view keeps the span, so it takes hold only once the item is in the list.
        none->setFirstColumnSpanned(true);
    }
    // New rows start out visible, so the search text has to be applied again.
    Filter();
    open_->setEnabled(false);
    delete_->setEnabled(false);
}

// A game stays when either player's name contains the text, whatever the case and without the
// blanks around it: " ann " keeps games of Anna and of Joanna. Empty text shows all rows.
void GamesWindow::Filter() {
    const QString text = search_->text().trimmed();
    for (int row = 0; row < list_->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = list_->topLevelItem(row);
        const int index = item->data(DateColumn, kIndexRole).toInt();
        bool shown = true;
        if (index >= 0 && !text.isEmpty()) {
            const GameSummary& game = library_.games[static_cast<std::size_t>(index)];
            shown = Wide(game.seats[0].name).contains(text, Qt::CaseInsensitive) ||
                    Wide(game.seats[1].name).contains(text, Qt::CaseInsensitive);
        }
        item->setHidden(!shown);
    }
}

// With no games this gives one row, not none: the placeholder's text followed by four empty cells.
QStringList GamesWindow::Rows() const {
    QStringList rows;
    for (int row = 0; row < list_->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = list_->topLevelItem(row);
        if (item->isHidden()) continue;
        QStringList cells;
        for (int column = 0; column < kColumns; ++column)
            cells << item->text(column);
        rows << cells.join(" | ");
    }
    return rows;
}

int GamesWindow::Chosen() const {
    const QList<QTreeWidgetItem*> chosen = list_->selectedItems();
    // A selected row that the filter has hidden counts as not chosen, so Open and Delete cannot
    // act on a game out of sight.
    if (chosen.isEmpty() || chosen.front()->isHidden()) return -1;
    return chosen.front()->data(DateColumn, kIndexRole).toInt();
}

void GamesWindow::OpenChosen() {
    const int index = Chosen();
    if (index < 0) return;
    const GameSummary& game = library_.games[static_cast<std::size_t>(index)];
    GameRecord record;
    try {
        // The library holds only summaries, so the moves are read from the file now. Folder and
        // name are joined as they are: the folder must end in a separator. If reading fails, this
        // window stays open with its list unchanged.
        record = ReadRecordFile(folder_ + game.file);
    } catch (const ERecord& e) {
        // Gone or changed since the list was read.
        MessageBoxes::Show(GetHandle(), Wide(game.file + ": " + e.Message()), TextOf(Text::Warning),
                           BoxOk | BoxIconWarning);
        return;
    }
    Close();
    // Leaving the replay opens this window again with the same rows and search text.
    replay_.OpenReplay(ReplayOfRecord(record, Settings::Instance().InstallFolder()),
                       [this] { Open(); });
}

void GamesWindow::DeleteChosen() {
    const int index = Chosen();
    if (index < 0) return;
    // This refers into library_ and is valid only until library_ is read anew below.
    const GameSummary& game = library_.games[static_cast<std::size_t>(index)];
    const QString question =
        TextOf(Text::GamesDeleteAsk).arg(Wide(StampText(game.stamp)) + ", " + Players(game));
    if (MessageBoxes::Show(GetHandle(), question, TextOf(Text::GamesTitle),
                           BoxYesNo | BoxIconQuestion) != AnswerYes) {
        return;
    }
    if (!DeleteKeptGame(folder_, game.file)) {
        MessageBoxes::Show(GetHandle(), TextOf(Text::GamesDeleteFailed), TextOf(Text::Warning),
                           BoxOk | BoxIconWarning);
    }
    // Read again even after a failed deletion, so the list shows what the folder really holds. A
    // deletion also shifts the indices, with game 3 becoming game 2 once game 2 is gone, so the
    // old rows cannot stay.
    library_ = ReadLibrary(folder_);
    FillTexts();
    FillList();
}

// Fills only the ground; the child widgets draw themselves over it.
void GamesWindow::Paint(QPainter& painter, const QRect&) {
    const QWidget* handle = GetHandle();
    painter.fillRect(QRect(0, 0, handle->width(), handle->height()), Qt::white);
}

// Other messages, and commands that do not close the window, end here without effect.
void GamesWindow::HandleMessage(int code, WParam wParam, LParam) {
    if (code == Message::Command && ClosesWindow(wParam)) {
        Close();
    } else if (code == Message::Help) {
        HelpLauncher(HelpAnchor::Games);
    }
}

}  // namespace Tessarix
