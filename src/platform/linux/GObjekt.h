#pragma once

#include <glib-object.h>

#include <memory>

/// Gives up one reference to a GObject.
struct GObjektFreigabe {
    void operator()(gpointer objekt) const { g_object_unref(objekt); }
};

/// One owned reference to a GObject (an ESource, an ECalClient, an ICalComponent …).
template <typename T>
using GRef = std::unique_ptr<T, GObjektFreigabe>;

/// A new reference to `objekt`.
template <typename T>
GRef<T> gNeueRef(T* objekt)
{
    return GRef<T>(static_cast<T*>(g_object_ref(objekt)));
}

/// Gives up a list of GObjects with one reference to each.
struct GListenFreigabe {
    void operator()(GSList* liste) const { g_slist_free_full(liste, g_object_unref); }
    void operator()(GList* liste) const { g_list_free_full(liste, g_object_unref); }
};
