// Sounds by file name, played by the desk's sound player.

#include "desk/desk.h"
#include "desk/multimedia/sounds.h"
#include "desk/winapi/codepage.h"
#include "desk/winapi/mmsystem.h"

BOOL PlaySound(LPCSTR sound, HMODULE, DWORD flags)
{
    desk::Desk& desk = desk::current();
    if (sound == nullptr) {
        desk::stopSound(desk);
        return TRUE;
    }
    // Every name is a file name: the desk has no sound aliases and no sound resources.
    desk::media::PlayFlags play;
    play.wait = (flags & SND_ASYNC) == 0;
    play.noWait = (flags & SND_NOWAIT) != 0;
    play.noDefault = (flags & SND_NODEFAULT) != 0;
    return desk::playSound(desk, desk::winapi::fromAnsi(sound), play) !=
           desk::media::Heard::Nothing;
}
