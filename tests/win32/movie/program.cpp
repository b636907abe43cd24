/*
 * Runs a Windows program headless for the movie and sound tests and lets a test read back what it
 * did. A test first makes a WorkingFolder, which becomes the current folder of the whole process,
 * and then a Program, which starts on the driver and has to reach idle. Input goes in through the
 * driver followed by a wait for idle, while window calls go through ui(). Since locals are
 * destroyed in reverse order, a Program declared after its folder quits while the files are still
 * there.
 */
#include "tests/win32/movie/program.h"

#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "desk/desk.h"
#include "desk/media/movie_module.h"
#include "desk/program_files.h"
#include "desk/screen.h"
#include "desk/winapi/module.h"
#include "win32/program.h"

namespace movietest {

std::string sampleFile(const std::string& name)
{
    return std::string(WAVELORE_MEDIA_DIR) + "/" + name;
}

WorkingFolder::WorkingFolder(std::initializer_list<std::string> samples)
{
    // The folder's name needs a running test: outside one, current_test_info() returns null. The
    // process id keeps test processes running side by side apart.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              ("wavelore-movie-" + std::to_string(getpid()) + "-" + test->name());
    // copy_file() throws when its target exists, so leftovers under the same name must go first.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    for (const std::string& name : samples)
        std::filesystem::copy_file(sampleFile(name), folder_ / name);
    // The change of folder comes after the copying, so a relative media path is still resolved
    // against the old folder.
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
}

WorkingFolder::~WorkingFolder()
{
    // The process leaves the folder before it is removed; otherwise its current folder would no
    // longer exist.
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
}

void WorkingFolder::write(const std::string& name, const std::string& bytes) const
{
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
}

Program::Program(Entry entry) : driver(desk::LocalTime{1996, 2, 1, 4, 12, 0, 0, 0})
{
    // A null entry selects wavelore32Main. The lambda holds its own copy of the pointer, so it
    // does not depend on this constructor's locals.
    Entry program = entry != nullptr ? entry : win32::wavelore32Main;
    driver.start([program] { return desk::winapi::runWinMain(program); });
    EXPECT_TRUE(driver.waitIdle());
}

Program::~Program()
{
    // A test may have called quit() itself, as the shutdown test does, so a second call must
    // return true too.
    EXPECT_TRUE(driver.quit());
}

win32::ChartState Program::state()
{
    win32::ChartState copy;
    ui([&] { copy = win32::chart(); });
    return copy;
}

void Program::type(const std::string& text)
{
    driver.type(text);
    driver.waitIdle();
}

void Program::advance(int ms)
{
    driver.advance(ms);
    driver.waitIdle();
}

void Program::command(int id)
{
    // The command is posted, not sent: SendMessage would return only after the handler, and a
    // modal dialog would hold it until closed.
    ui([id] { PostMessage(win32::chart().mainWindow, WM_COMMAND, WPARAM(id), 0); });
    driver.waitIdle();
}

RECT Program::windowRect(HWND window)
{
    RECT r{};
    ui([&] { GetWindowRect(window, &r); });
    return r;
}

RECT Program::childRect(HWND child)
{
    RECT r{};
    ui([&] {
        GetWindowRect(child, &r);
        // Both corners are converted from screen to client coordinates. With the parent's client
        // origin at (100, 50), a child at (110, 70)-(150, 90) becomes (10, 20)-(50, 40).
        POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
        ScreenToClient(GetParent(child), &corners[0]);
        ScreenToClient(GetParent(child), &corners[1]);
        r = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    });
    return r;
}

desk::Bitmap Program::shown(HWND window)
{
    RECT client{};
    POINT origin{0, 0};
    ui([&] {
        // A client rectangle starts at (0, 0), so right and bottom are its width and height. The
        // pixels come from the screen, so anything covering the window is in the picture as well.
        GetClientRect(window, &client);
        ClientToScreen(window, &origin);
    });
    desk::Bitmap out(client.right, client.bottom);
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x)
            out.set(x, y, driver.desk().screen->pixels.at(origin.x + x, origin.y + y));
    return out;
}

desk::Bitmap movieFrame(int k, int width, int height)
{
    desk::media::Movie movie = desk::media::openMovie(sampleFile("wavelore.avi"), [] {
        return desk::media::loadMovieModule(desk::programModuleFolders());
    });
    return movie.frame(k, width, height);
}

} // namespace movietest
