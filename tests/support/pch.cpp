// The one translation unit that compiles the test programs' shared precompiled header (pch.h).
