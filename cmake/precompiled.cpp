// A target needs a source file; this one's purpose is its precompiled header.
