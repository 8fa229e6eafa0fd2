#pragma once

#include <QtGlobal>

#include <memory>

/// What the desktop must know of the program's floating overlays (the pill, the agent answer, the
/// cards): they stand on every workspace, above the windows of other programs, and belong in no
/// task bar or pager. Main thread.
class Schwebefenster
{
public:
    virtual ~Schwebefenster();

    /// Marks the top-level window `fenster` (its native id), created but not mapped, as such an
    /// overlay. Called before every mapping: the window manager drops the marks of a window it no
    /// longer shows.
    virtual void vorbereiten(quint64 fenster) = 0;
    /// Marks a regular window that floats above the others and belongs in no task bar or pager
    /// (the meeting-note window), on its own workspace only. Called before every mapping.
    virtual void obenHalten(quint64 fenster) = 0;
    /// Puts the regular window `fenster` (created, mapped or not) on the workspace the user works on
    /// now: asked for, a window the user opened on another workspace earlier would come up there,
    /// out of sight.
    virtual void hierher(quint64 fenster) = 0;

    /// The kind the program's start-up chose; without a choice, one that marks nothing.
    static Schwebefenster& aktuell();
    /// Sets the kind `aktuell` returns. Called once at start-up, before any overlay is shown.
    static void setzen(std::shared_ptr<Schwebefenster> art);
};
