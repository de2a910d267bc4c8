#pragma once
// The kept games (Game > Games...): a list of every finished game, newest first (date, players,
// language, scores, winner), narrowed by a player's name typed above it. A game opens in the
// replay view (a double click, or Open); Delete removes it from the folder after asking;
// Statistics opens the players' figures over the games. The box at the bottom turns the
// keeping of finished games on and off. Files of the folder that could not be read are named in
// a line under the list. A full-screen window, closed with the title strip's OK.

#include <QStringList>

#include <functional>
#include <string>

#include "gui/FullScreenWindow.h"
#include "library/LibraryIndex.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace Tessarix {

class ReplayWindow;
class StatisticsWindow;

class GamesWindow : public GuiPrimitives::FullScreenWindow {
public:
    GamesWindow(GuiPrimitives::Window* mainWindow, ReplayWindow& replay,
                StatisticsWindow& statistics);

    void Create();
    // Reads the kept games' folder (Settings) anew and opens the window.
    void OpenGames();

    // For tests: the list as shown and its parts.
    const LibraryIndex& Library() const { return library_; }
    QTreeWidget* List() const { return list_; }
    QLineEdit* Search() const { return search_; }
    QCheckBox* KeepBox() const { return keep_; }
    QLabel* Notes() const { return notes_; }
    QPushButton* OpenButton() const { return open_; }
    QPushButton* DeleteButton() const { return delete_; }
    QPushButton* StatisticsButton() const { return statistics_; }
    // The games shown, as their rows read: "date | players | language | score | winner".
    QStringList Rows() const;

    void Paint(QPainter& painter, const QRect& invalid) override;
    void HandleMessage(int code, GuiPrimitives::WParam wParam,
                       GuiPrimitives::LParam lParam) override;

private:
    void FillTexts();
    void FillList();
    void Filter();
    // The library's index of the row chosen, or -1.
    int Chosen() const;
    void OpenChosen();
    void DeleteChosen();

    ReplayWindow& replay_;
    StatisticsWindow& statisticsWindow_;
    std::string folder_;
    LibraryIndex library_;
    QLabel* title_ = nullptr;  // owned by the window's handle, as the widgets below
    QLineEdit* search_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QLabel* notes_ = nullptr;
    QPushButton* open_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* statistics_ = nullptr;
    QCheckBox* keep_ = nullptr;
};

}  // namespace Tessarix
