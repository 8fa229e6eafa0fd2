#include "platform/linux/GlibAntwort.h"

GlibAntwort::~GlibAntwort()
{
    if (m_ergebnis)
        g_object_unref(m_ergebnis);
}

void GlibAntwort::rueckruf(GObject*, GAsyncResult* ergebnis, gpointer daten)
{
    const std::unique_ptr<std::shared_ptr<GlibAntwort>> halter(static_cast<std::shared_ptr<GlibAntwort>*>(daten));
    GlibAntwort& antwort = **halter;
    antwort.m_ergebnis = G_ASYNC_RESULT(g_object_ref(ergebnis));
    antwort.m_wecker.wecken();
}
