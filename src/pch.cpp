// The one translation unit that compiles the shared precompiled header (pch.h).
