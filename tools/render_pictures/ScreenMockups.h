#pragma once
// Mock-ups of the game's screens, composed from the pictures with the geometry the windows use
// (design canvas 480 x 540, multiplied by `scale`), with sample texts and tiles.

#include <QImage>
#include <QString>

namespace RenderPictures {

enum class GameScene {
    Empty,     // before the first game: no board, no tiles
    Playing,   // a game in progress, a move being laid
    Exchange,  // the exchange button pressed, its panel shown
};

QImage GameScreen(double scale, const QString& tablePath, GameScene scene);
QImage WinnerBoard(double scale);
QImage AboutWindow(double scale);
// The settings sheet's "Chips" page and the dictionary editor, with real widgets.
QImage SettingsSheet(double scale);
QImage DictionaryEditor(double scale);

}  // namespace RenderPictures
