#include "media/Nachladen.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

namespace nachladen {

namespace {

/// The libraries of a kind by their names as the build found them (";"-separated), in the order
/// they depend on each other, and their handles once loaded.
struct Satz {
    const char* namen;
    const char* paket;
    std::once_flag einmal;
    std::vector<void*> griffe;
    bool vollstaendig = false;
};

Satz& satz(Bibliothek bibliothek)
{
    static Satz ffmpeg{VELMORA_FFMPEG_BIBLIOTHEKEN, "FFmpeg (libavformat, libavcodec, libswresample)", {}, {}, false};
    static Satz umwandlung{VELMORA_UMWANDLUNG_BIBLIOTHEKEN, "FFmpeg (libswresample)", {}, {}, false};
    static Satz pocketsphinx{VELMORA_POCKETSPHINX_BIBLIOTHEKEN, "pocketsphinx", {}, {}, false};
    static Satz kalender{VELMORA_KALENDER_BIBLIOTHEKEN, "Evolution Data Server (libecal)", {}, {}, false};
    static Satz barriere{VELMORA_BARRIERE_BIBLIOTHEKEN, "AT-SPI (libatspi)", {}, {}, false};
    switch (bibliothek) {
    case Bibliothek::ffmpeg:
        return ffmpeg;
    case Bibliothek::umwandlung:
        return umwandlung;
    case Bibliothek::kalender:
        return kalender;
    case Bibliothek::barriere:
        return barriere;
    case Bibliothek::pocketsphinx:
        break;
    }
    return pocketsphinx;
}

void ladeSatz(Satz& s)
{
    s.vollstaendig = true;
    std::string_view rest(s.namen);
    while (!rest.empty()) {
        const size_t trenner = rest.find(';');
        const std::string name(rest.substr(0, trenner));
        rest = trenner == std::string_view::npos ? std::string_view() : rest.substr(trenner + 1);
        if (name.empty())
            continue;
        if (void* griff = dlopen(name.c_str(), RTLD_NOW | RTLD_GLOBAL))
            s.griffe.push_back(griff);
        else
            s.vollstaendig = false;
    }
}

} // namespace

bool laden(Bibliothek bibliothek)
{
    Satz& s = satz(bibliothek);
    std::call_once(s.einmal, [&s] { ladeSatz(s); });
    return s.vollstaendig;
}

void* symbol(Bibliothek bibliothek, const char* name)
{
    Satz& s = satz(bibliothek);
    laden(bibliothek);
    for (void* griff : s.griffe) {
        if (void* adresse = dlsym(griff, name))
            return adresse;
    }
    std::fprintf(stderr, "Velmora: Die Bibliothek %s fehlt oder kennt %s nicht (%s). Bitte installiere sie neu.\n",
                 s.paket, name, s.namen);
    std::abort();
}

void imHintergrundLaden()
{
    std::thread([] { laden(Bibliothek::umwandlung); }).detach();
}

} // namespace nachladen
