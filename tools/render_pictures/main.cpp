// Renders the game's pictures to PNG files for looking at them:
//
//   render_pictures <output-folder> [--scale 2] [--table data/Diamond.tbl]
//
// writes <number>.png for every picture at its design size times the scale, contact-sheet.png,
// mock-ups of the screens (mockup-*.png) composed the way the windows draw the pictures, and
// enlarged details of the game screen (detail-*.png) that show single pixels.

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QImage>
#include <cstdio>
#include <exception>

#include "ContactSheet.h"
#include "Pictures.h"
#include "ScreenMockups.h"

namespace {

// Written paths go to standard output and failures to standard error, so the output is a plain
// list of the files made. The name's suffix selects the image format. A failure is reported by the
// result, not thrown.
bool Save(const QImage& image, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    if (!image.save(path)) {
        std::fprintf(stderr, "render_pictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// A part of an image enlarged with hard pixel edges, to judge how a picture falls on pixels.
QImage Detail(const QImage& image, const QRect& part, int factor) {
    // The part is in pixels of the image, not design units: 180 x 130 with factor 4 becomes 720 x
    // 520.
    return image.copy(part).scaled(part.size() * factor, Qt::IgnoreAspectRatio,
                                   Qt::FastTransformation);
}

// Each result is joined with &=, which does not short-circuit: after a failed file the rest are
// still written, and the result stays false. An exception, in contrast, ends the run at once and
// is caught in main.
bool RenderAll(const QDir& folder, double scale, const QString& table) {
    using namespace RenderPictures;
    bool written = true;
    for (int number : PictureNumbers()) {
        // Multiplying a QSize by a double rounds each side to the nearest pixel.
        const QSize size = NominalSize(number) * scale;
        written &= Save(Render(number, size), folder, QStringLiteral("%1.png").arg(number));
    }
    written &= Save(ContactSheet(scale), folder, QStringLiteral("contact-sheet.png"));
    written &= Save(IconSizes(), folder, QStringLiteral("icon-sizes.png"));
    written &= Save(GameScreen(scale, table, GameScene::Empty), folder,
                    QStringLiteral("mockup-start.png"));
    // Kept in a variable because both details below are cut from this same image.
    const QImage game = GameScreen(scale, table, GameScene::Playing);
    written &= Save(game, folder, QStringLiteral("mockup-game.png"));
    // Turns design coordinates into the pixels of the scaled screen, so the details show the same
    // region at any scale.
    const auto part = [scale](int x, int y, int w, int h) {
        return QRectF(x * scale, y * scale, w * scale, h * scale).toRect();
    };
    written &=
        Save(Detail(game, part(150, 180, 180, 130), 4), folder, QStringLiteral("detail-board.png"));
    written &=
        Save(Detail(game, part(0, 440, 480, 100), 3), folder, QStringLiteral("detail-bottom.png"));
    written &= Save(GameScreen(scale, table, GameScene::Exchange), folder,
                    QStringLiteral("mockup-exchange.png"));
    written &= Save(WinnerBoard(scale), folder, QStringLiteral("mockup-winner.png"));
    written &= Save(AboutWindow(scale), folder, QStringLiteral("mockup-about.png"));
    written &= Save(SettingsSheet(scale), folder, QStringLiteral("mockup-settings.png"));
    written &= Save(DictionaryEditor(scale), folder, QStringLiteral("mockup-dictionary.png"));
    return written;
}

}  // namespace

int main(int argc, char* argv[]) {
    // This must come before QApplication, whose constructor picks the platform plugin. The
    // offscreen one needs no display; a value already set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Renders the game's pictures, a contact sheet and screen mock-ups."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("Output folder."));
    const QCommandLineOption scaleOption(QStringLiteral("scale"),
                                         QStringLiteral("Pixels per design pixel (default 1)."),
                                         QStringLiteral("factor"), QStringLiteral("1"));
    const QCommandLineOption tableOption(
        QStringLiteral("table"), QStringLiteral("Board table file for the mock-ups."),
        QStringLiteral("file"), QStringLiteral(TESSARIX_DEFAULT_TABLE));
    parser.addOption(scaleOption);
    parser.addOption(tableOption);
    // Handles --help and unknown options itself by ending the program, so the code below sees only
    // options that parsed.
    parser.process(app);

    bool ok = false;
    const double scale = parser.value(scaleOption).toDouble(&ok);
    if (parser.positionalArguments().size() != 1 || !ok || scale <= 0 || scale > 16) {
        // showHelp exits with status 2 and does not return, so from here on there is exactly one
        // folder and a scale above 0 and up to 16.
        parser.showHelp(2);
    }
    QDir folder(parser.positionalArguments().constFirst());
    // Creates the folder with any missing parents, and also succeeds when it already exists.
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "render_pictures: cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }

    try {
        // Status 0 means that every file was written; a failed save and an exception both give 1,
        // apart from the 2 for wrong usage.
        return RenderAll(folder, scale, parser.value(tableOption)) ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "render_pictures: %s\n", e.what());
        return 1;
    }
}
