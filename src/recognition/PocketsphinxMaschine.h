#pragma once

#include "recognition/Erkennungsmaschine.h"

#include <vector>

struct cmd_ln_s;
struct ps_decoder_s;

/// Recognition with pocketsphinx and its installed models. A take is cut into stretches of speech
/// by the decoder's voice detection: each stretch that ends gives one final result.
class PocketsphinxMaschine : public Erkennungsmaschine
{
public:
    /// The files of one installed model.
    struct Modell {
        QString akustik;      ///< the acoustic model's folder (the one holding `mdef`)
        QString woerterbuch;  ///< the pronunciation dictionary (`*.dict`)
        QString sprachmodell; ///< the word language model (`*.lm.bin`, not the phone one)

        /// The model in `ordner`; none when one of its files is missing.
        static std::optional<Modell> in(const QString& ordner);
    };

    /// Loads the model (about half a second). Throws a `DomainFehler` when pocketsphinx cannot.
    explicit PocketsphinxMaschine(const Modell& modell);
    ~PocketsphinxMaschine() override;
    PocketsphinxMaschine(const PocketsphinxMaschine&) = delete;
    PocketsphinxMaschine& operator=(const PocketsphinxMaschine&) = delete;

    void beginne(bool vorlaeufige) override;
    QList<Ergebnis> verarbeite(std::span<const qint16> samples) override;
    QList<Ergebnis> beende() override;

    /// The folder holding one folder per model, named after its locale ("en-us"): the environment
    /// variable VELMORA_SPRACHMODELLE when set, else pocketsphinx's own model folder.
    static QString modellordner();

    /// The models under `modellordner()`; the model key is the model's folder.
    class Anbieter : public Erkennungsmaschine::Anbieter
    {
    public:
        std::optional<QString> modell(const QLocale& gebiet) const override;
        std::unique_ptr<Erkennungsmaschine> erzeuge(const QString& modell) const override;
    };

private:
    void block(std::span<const qint16> samples, QList<Ergebnis>& ergebnisse);
    void endgueltig(QList<Ergebnis>& ergebnisse);
    QString hypothese() const;

    cmd_ln_s* m_konfig = nullptr;
    ps_decoder_s* m_decoder = nullptr;
    std::vector<qint16> m_rest; ///< samples short of a whole block
    bool m_laeuft = false;      ///< between `beginne` and `beende`
    bool m_vorlaeufige = false;
    bool m_inSprache = false;
    QString m_letzteVorlaeufige;
};
