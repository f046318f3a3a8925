#pragma once

// The document being produced, as the print job and the print-cancel window
// share it.
struct TPrintDocument {
    // Between the beginning and the end of the document.
    bool Open = false;
    // The user cancelled it: the job skips what remains and the pages are
    // thrown away.
    bool Aborted = false;
};
