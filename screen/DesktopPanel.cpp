/*
 * Builds its labels and the move list once and afterwards only rewrites their contents. ShowRecord
 * keeps copies of the record and the unseen counts and calls ShowTexts, which fills the headings,
 * the last move, the list and the tiles and ends in ShowStatus. ShowStatus can also run alone; it
 * pulls the players' lines from the callback set by SetStatusSource. Because the copies are kept,
 * a change of language can redo every text without new data from outside.
 */
#include "screen/DesktopPanel.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "gui/WideText.h"
#include "screen/MoveList.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"

namespace Tessarix {

using GuiPrimitives::Wide;

namespace {

QString TextOf(int number) {
    return Wide(TextTable::Instance().GetText(number));
}

// The heading is made without text; ShowTexts fills it in, so that a change of language reaches it
// too.
QLabel* Heading(QWidget* parent) {
    auto* label = new QLabel(parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// "Ann : 124" as the name and the score; a caption without a score is all name.
std::pair<QString, QString> NameAndScore(const QString& caption) {
    // The last separator counts, so a name that contains one stays whole: "Ann : B : 124" gives
    // "Ann : B" and "124". The 3 below is the separator's length.
    const qsizetype colon = caption.lastIndexOf(" : ");
    if (colon < 0) return {caption, {}};
    return {caption.left(colon), caption.mid(colon + 3)};
}

}  // namespace

DesktopPanel::DesktopPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("DesktopPanel");
    setAutoFillBackground(true);
    setAccessibleName(TextOf(Text::PanelName));
    auto* layout = new QVBoxLayout(this);

    auto* players = new QFrame(this);
    players->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(players);
    QFont big = font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    for (int seat = 0; seat < 2; ++seat) {
        players_[seat] = new QLabel(players);
        scores_[seat] = new QLabel(players);
        players_[seat]->setFont(big);
        scores_[seat]->setFont(big);
        // Names are shown as typed; with Qt's automatic format, one that looks like markup would
        // be rendered as such.
        players_[seat]->setTextFormat(Qt::PlainText);
        scores_[seat]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(players_[seat], seat, 0);
        grid->addWidget(scores_[seat], seat, 1);
    }
    // The name column takes all spare width, which keeps the scores at the right edge.
    grid->setColumnStretch(0, 1);
    bag_ = new QLabel(players);
    grid->addWidget(bag_, 2, 0, 1, 2);
    layout->addWidget(players);

    lastMoveTitle_ = Heading(this);
    layout->addWidget(lastMoveTitle_);
    lastMove_ = new QLabel(this);
    lastMove_->setFont(big);
    lastMove_->setWordWrap(true);
    lastMove_->setTextFormat(Qt::PlainText);
    lastMove_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(lastMove_);

    movesTitle_ = Heading(this);
    layout->addWidget(movesTitle_);
    moves_ = new MoveList(this);
    movesTitle_->setBuddy(moves_);
    // The move list is the one part with a stretch factor, so it gets the spare height of the
    // panel.
    layout->addWidget(moves_, 1);

    unseenTitle_ = Heading(this);
    layout->addWidget(unseenTitle_);
    unseenTiles_ = new QLabel(this);
    unseenTiles_->setWordWrap(true);
    unseenTiles_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(unseenTiles_);
    // This needs every widget above to exist. With no record and no source set yet, it shows a
    // dash as the last move and hides the unseen tiles and the bag.
    ShowTexts();
}

void DesktopPanel::ShowStatus() {
    // Without a source the default Status applies: empty names, no player marked and no bag.
    const Status status = statusSource_ ? statusSource_() : Status{};
    const QString captions[2] = {status.first, status.second};
    for (int seat = 0; seat < 2; ++seat) {
        // The comparison holds for exactly one seat: with secondToMove false it is seat 0, with
        // true seat 1. Without a game shown neither is marked.
        const bool toMove = status.gameShown && status.secondToMove == (seat == 1);
        const auto [name, score] = NameAndScore(captions[seat]);
        // The arrow and the bold type mark the player on turn; screen readers hear "to move".
        players_[seat]->setText((toMove ? QString::fromUtf8("\u25B6 ") : QString("   ")) + name);
        QFont font = players_[seat]->font();
        font.setBold(toMove);
        players_[seat]->setFont(font);
        scores_[seat]->setFont(font);
        scores_[seat]->setText(score);
        players_[seat]->setAccessibleName(toMove ? name + " (" + TextOf(Text::ToMove) + ")" : name);
    }
    const bool bagShown = status.gameShown && status.bag >= 0;
    bag_->setText(bagShown ? TextOf(Text::BagLabel) + ": " + QString::number(status.bag)
                           : QString());
    bag_->setVisible(bagShown);
}

void DesktopPanel::ShowRecord(const GameRecord& record, const std::vector<int>& unseen) {
    record_ = record;
    unseen_ = unseen;
    ShowTexts();
}

void DesktopPanel::ShowTexts() {
    lastMoveTitle_->setText(TextOf(Text::PanelLastMove));
    movesTitle_->setText(TextOf(Text::PanelMoves));
    unseenTitle_->setText(TextOf(Text::UnseenTiles));
    moves_->setAccessibleName(TextOf(Text::PanelMoves));
    moves_->ShowRecord(record_);
    // The empty test must come first, since size() - 1 on an empty, unsigned size would wrap to a
    // huge index.
    lastMove_->setText(record_.turns.empty() ? QString::fromUtf8("\u2014")
                                             : TurnInWords(record_, record_.turns.size() - 1));
    QStringList tiles;
    const LetterSet& letters = record_.Letters();
    for (std::size_t code = 0; code < unseen_.size(); ++code) {
        // The index is the letter code and the value the number of such tiles; letters with none
        // left are passed over.
        if (unseen_[code] <= 0) continue;
        const std::string letter(1, letters.ShownLetter(static_cast<int>(code)));
        // This label holds rich text, so the letter is escaped. The non-breaking space keeps a
        // letter and its count on one line, while the separator used in join has ordinary spaces
        // where the text may wrap.
        tiles << "<b>" + Wide(letter).toHtmlEscaped() + "</b>&nbsp;" +
                     QString::number(unseen_[code]);
    }
    unseenTiles_->setText(tiles.join(" &nbsp; "));
    unseenTitle_->setVisible(!tiles.isEmpty());
    unseenTiles_->setVisible(!tiles.isEmpty());
    // The status comes along because the bag label and the "to move" name are translated texts
    // too.
    ShowStatus();
}

QString DesktopPanel::LastMoveText() const {
    return lastMove_->text();
}

QString DesktopPanel::PlayersText() const {
    return players_[0]->text() + ' ' + scores_[0]->text() + '\n' + players_[1]->text() + ' ' +
           scores_[1]->text() + '\n' + bag_->text();
}

// The result is the label's rich text, tags included, not the bare letters.
QString DesktopPanel::UnseenText() const {
    return unseenTiles_->text();
}

void DesktopPanel::changeEvent(QEvent* event) {
    // The interface language changed: every text anew.
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(TextOf(Text::PanelName));
        ShowTexts();
    }
    QWidget::changeEvent(event);
}

}  // namespace Tessarix
