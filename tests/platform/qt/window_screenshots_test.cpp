// Runs the real program in its window against the stand-in web platform on a loopback port, with
// a script that takes screenshots, then looks at them: the main menu in both languages, a panel
// opened and hidden again, and buttons that change the screen. Arguments: the `vilmora` program,
// the `vilmora-platform` program and the asset folder.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Set by main() before the tests run, because SetUpTestSuite() reads them.
std::filesystem::path g_program;
std::filesystem::path g_platform;
std::filesystem::path g_assets;

// Quotes a path for the shell. Nothing is special between single quotes except the quote itself,
// so each one closes the string, adds an escaped quote and opens it again: a'b becomes 'a'\''b'.
std::string quotedArg(const std::filesystem::path& p)
{
    std::string out = "'";
    for (char c : p.string())
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Whether two shots differ anywhere in the rows [top, bottom) (canvas pixels).
QString qtPath(const std::filesystem::path& p)
{
    return QString::fromStdString(p.string());
}

// Starts the stand-in on a free loopback port, with its CA certificates exported into the run's
// copy of the assets so that pinning runs for real; returns its base address, or empty.
QString startPlatform(QProcess& server, const std::filesystem::path& folder, std::string& problem)
{
    // The export and the server share this data folder, so the certificates copied into the assets
    // belong to the server started below.
    const auto data = folder / "platform";
    QProcess exporter;
    exporter.start(qtPath(g_platform), {"--data-dir", qtPath(data), "--export-certs", qtPath(folder / "assets")});
    // Waiting gives false both when the program cannot start and when it takes over 30 seconds.
    // The exit code is looked at only after it has finished.
    if (!exporter.waitForFinished(30000) || exporter.exitCode() != 0) {
        problem = "vilmora-platform could not export its certificates: " + exporter.readAll().toStdString();
        return {};
    }
    // Port 0 lets the system pick a free port, so the real one has to be read from the server's
    // output.
    server.start(qtPath(g_platform), {"--port", "0", "--data-dir", qtPath(data)});
    static const QRegularExpression ready("listening on (https://localhost:[0-9]+)/");
    QByteArray output;
    while (server.waitForReadyRead(30000)) {
        // One read may bring only part of the line, so the output is collected. The pattern asks
        // for the slash after the port, which keeps a port cut off in the middle from matching.
        output += server.readAllStandardOutput();
        if (const auto match = ready.match(QString::fromUtf8(output)); match.hasMatch())
            return match.captured(1);
    }
    problem = "vilmora-platform did not start: " + server.readAllStandardError().toStdString();
    return {};
}

// The bottom row is not included. Both pictures must have the same width and at least that many
// rows, because the same positions are read from each.
bool differIn(const QImage& a, const QImage& b, int top, int bottom)
{
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return true;
    return false;
}

class WindowScreenshots : public ::testing::Test {
protected:
    // Runs the program once for the whole suite, and the tests only look at the pictures it left.
    // If the platform does not start, this returns early with s_status still at -1, and SetUp()
    // then fails every test with the reason.
    static void SetUpTestSuite()
    {
        // The process number keeps runs at the same time apart. A folder left by an earlier
        // process with the same number is removed first.
        s_folder = std::filesystem::temp_directory_path() / ("vilmora-window-test-" + std::to_string(::getpid()));
        std::filesystem::remove_all(s_folder);
        std::filesystem::create_directories(s_folder);
        // The program gets a copy because startPlatform() writes certificates into it, so the copy
        // has to be made before that call.
        std::filesystem::copy(g_assets, s_folder / "assets", std::filesystem::copy_options::recursive);
        s_platform = new QProcess;
        const QString base = startPlatform(*s_platform, s_folder, s_problem);
        if (base.isEmpty())
            return;
        const auto shots = s_folder / "shots";
        // The temporary stream is closed at the end of this statement, so the script is complete
        // before the program reads it. Each tap on a new screen waits for its button to be shown,
        // and the menu is taken first as the picture the later ones are compared with. The final
        // quit is what lets the run end.
        std::ofstream(s_folder / "tour.script") << "waitfor bt_avisovoltar shown\n"
                                                   "tap bt_avisovoltar\n"
                                                   "waitfor bt_f shown\n"
                                                   "tap bt_f\n"
                                                   "waitfor bt_novojogo shown\n"
                                                   "frames 60\n"
                                                   "screenshot " << (shots / "menu_pt.png").string() << "\n"
                                                   "tap bt_en\n"
                                                   "frames 10\n"
                                                   "screenshot " << (shots / "menu_en.png").string() << "\n"
                                                   "tap bt_pt\n"
                                                   "frames 10\n"
                                                   "screenshot " << (shots / "menu_pt_again.png").string() << "\n"
                                                   "tap bt_comojogar\n"
                                                   "waitfor comojogar_panel shown\n"
                                                   "frames 60\n"
                                                   "screenshot " << (shots / "comojogar.png").string() << "\n"
                                                   "tap comojogar_panel/header/bt_voltar\n"
                                                   "waitfor comojogar_panel hidden\n"
                                                   "frames 60\n"
                                                   "screenshot " << (shots / "menu_after.png").string() << "\n"
                                                   "quit\n";
        // The whole line goes through the shell, so every path and address is quoted. Both output
        // streams go to app.log, which the failure message points to.
        const std::string command = quotedArg(g_program) + " --script " + quotedArg(s_folder / "tour.script") +
                                    " --data-dir " + quotedArg(s_folder / "data") + " --cache-dir " +
                                    quotedArg(s_folder / "cache") + " --assets-dir " + quotedArg(s_folder / "assets") +
                                    " --api " + quotedArg((base + "/api/").toStdString()) + " --storage " +
                                    quotedArg((base + "/storage/").toStdString()) + " --web " +
                                    quotedArg(base.toStdString()) + " > " + quotedArg(s_folder / "app.log") + " 2>&1";
        // Blocks until the program quits. The result is 0 only if the shell ran it and it exited
        // with 0.
        s_status = std::system(command.c_str());
        // Set after a good run as well, but shown only when the status is not 0.
        s_problem = "the scripted run failed; its output is in " + (s_folder / "app.log").string();
    }
    static void TearDownTestSuite()
    {
        // The platform is asked to stop and is killed if it has not done so in 5 seconds. The
        // second wait lets a killed process end before its object is deleted and its data folder
        // removed.
        if (s_platform) {
            s_platform->terminate();
            if (!s_platform->waitForFinished(5000))
                s_platform->kill();
            s_platform->waitForFinished(5000);
            delete s_platform;
            s_platform = nullptr;
        }
        // After a failure the folder stays, so that the log and the pictures can be looked at.
        if (!::testing::UnitTest::GetInstance()->Failed())
            std::filesystem::remove_all(s_folder);
    }
    void SetUp() override
    {
        // A fatal failure in SetUp() makes GoogleTest skip the test's body, so no test compares
        // pictures from a failed run.
        ASSERT_EQ(s_status, 0) << s_problem;
    }
    static QImage shot(const std::string& name)
    {
        // A missing file gives a null image of size 0 x 0, which the size check reports by name.
        QImage image(QString::fromStdString((s_folder / "shots" / (name + ".png")).string()));
        EXPECT_EQ(image.size(), QSize(1080, 1920)) << name;
        // A common format without alpha lets pictures be compared by colour alone, both pixel by
        // pixel and with ==.
        return image.convertToFormat(QImage::Format_RGB32);
    }

    static inline std::filesystem::path s_folder;
    static inline int s_status = -1;
    static inline std::string s_problem;
    static inline QProcess* s_platform = nullptr;
};

TEST_F(WindowScreenshots, TheMenuDiffersBetweenLanguagesOnlyWhereItsLabelsAre)
{
    const QImage pt = shot("menu_pt");
    const QImage en = shot("menu_en");
    // The header (logo and the app's name) is the same in both; the button labels below are not.
    EXPECT_FALSE(differIn(pt, en, 0, 400));
    // Without this check, a language button that did nothing would pass the comparison of the
    // header.
    EXPECT_TRUE(differIn(pt, en, 400, 1920));
    // Switching back gives the Portuguese menu again, pixel for pixel.
    EXPECT_EQ(shot("menu_pt_again"), pt);
}

TEST_F(WindowScreenshots, APanelOpenedByAButtonDrawsNothingOnceHidden)
{
    const QImage menu = shot("menu_pt");
    EXPECT_NE(shot("comojogar"), menu); // the tapped button changed the screen
    // The panel was open in between, so an exact match shows that it left nothing behind.
    EXPECT_EQ(shot("menu_after"), menu);
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // No window is opened in this process. QProcess and QImage work without a GUI application, and
    // the waiting calls need no running event loop.
    QCoreApplication app(argc, argv);
    // GoogleTest has already taken its own flags out of argv, so what remains is the program's
    // name and the three paths.
    if (argc != 4) {
        std::fprintf(stderr, "usage: qt_window_test <vilmora program> <vilmora-platform program> <asset folder>\n");
        return 2;
    }
    g_program = argv[1];
    g_platform = argv[2];
    g_assets = argv[3];
    return RUN_ALL_TESTS();
}
