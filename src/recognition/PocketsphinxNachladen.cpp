// Made by scripts/nachladen-erzeugen from the pocketsphinx headers; do not edit.
// Each function stands in for the library's own: it loads the library on first use (see
// Nachladen.h) and calls the real function.
#include "media/Nachladen.h"

extern "C" {
#include <pocketsphinx.h>
#include <sphinxbase/cmd_ln.h>
#include <sphinxbase/err.h>
}

namespace {

void* echt(nachladen::Bibliothek bibliothek, const char* name)
{
    return nachladen::symbol(bibliothek, name);
}

} // namespace

extern "C" {

int cmd_ln_free_r(cmd_ln_t *cmdln)
{
    static const auto real = reinterpret_cast<decltype(&cmd_ln_free_r)>(
        echt(nachladen::Bibliothek::pocketsphinx, "cmd_ln_free_r"));
    return real(cmdln);
}

cmd_ln_t * cmd_ln_parse_r(cmd_ln_t *inout_cmdln, arg_t const *defn, int32 argc, char *argv[], int32 strict)
{
    static const auto real = reinterpret_cast<decltype(&cmd_ln_parse_r)>(
        echt(nachladen::Bibliothek::pocketsphinx, "cmd_ln_parse_r"));
    return real(inout_cmdln, defn, argc, argv, strict);
}

void err_set_logfp(FILE *stream)
{
    static const auto real = reinterpret_cast<decltype(&err_set_logfp)>(
        echt(nachladen::Bibliothek::pocketsphinx, "err_set_logfp"));
    real(stream);
}

arg_t const * ps_args(void)
{
    static const auto real = reinterpret_cast<decltype(&ps_args)>(
        echt(nachladen::Bibliothek::pocketsphinx, "ps_args"));
    return real();
}

int ps_end_utt(ps_decoder_t *ps)
{
    static const auto real = reinterpret_cast<decltype(&ps_end_utt)>(
        echt(nachladen::Bibliothek::pocketsphinx, "ps_end_utt"));
    return real(ps);
}

int ps_free(ps_decoder_t *ps)
{
    static const auto real = reinterpret_cast<decltype(&ps_free)>(
        echt(nachladen::Bibliothek::pocketsphinx, "ps_free"));
    return real(ps);
}

char const * ps_get_hyp(ps_decoder_t *ps, int32 *out_best_score)
{
    static const auto real = reinterpret_cast<decltype(&ps_get_hyp)>(
        echt(nachladen::Bibliothek::pocketsphinx, "ps_get_hyp"));
    return real(ps, out_best_score);
}

uint8 ps_get_in_speech(ps_decoder_t *ps)
{
    static const auto real = reinterpret_cast<decltype(&ps_get_in_speech)>(
        echt(nachladen::Bibliothek::pocketsphinx, "ps_get_in_speech"));
    return real(ps);
}

ps_decoder_t * ps_init(cmd_ln_t *config)
{
    static const auto real = reinterpret_cast<decltype(&ps_init)>(
        echt(nachladen::Bibliothek::pocketsphinx, "ps_init"));
    return real(config);
}

int ps_process_raw(ps_decoder_t *ps, int16 const *data, size_t n_samples, int no_search, int full_utt)
{
    static const auto real = reinterpret_cast<decltype(&ps_process_raw)>(
        echt(nachladen::Bibliothek::pocketsphinx, "ps_process_raw"));
    return real(ps, data, n_samples, no_search, full_utt);
}

int ps_start_utt(ps_decoder_t *ps)
{
    static const auto real = reinterpret_cast<decltype(&ps_start_utt)>(
        echt(nachladen::Bibliothek::pocketsphinx, "ps_start_utt"));
    return real(ps);
}

} // extern "C"
