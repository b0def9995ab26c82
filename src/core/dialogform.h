#pragma once
// The file and printer dialogs the windows share, so that every window asks for data files,
// text files and pictures with the same filters and starts where the last user left off. Each
// dialog keeps its folder, file name and filter index between uses. They ask through the seam
// of core/bestandsdialogen.h, so no test ever blocks on one; the holder has no window.
#include <QString>
#include <cstdint>
#include <memory>

namespace pm {

// The options of the file dialogs that have a counterpart here. Asking before a new file is
// created, creating no test file and reporting a different extension have none (see
// bestandsdialogen.h): the file is made only when the user's command writes it.
enum tdialoogoptie : std::uint32_t {
    ofOverwritePrompt = 1u << 0,
    ofPathMustExist = 1u << 1,
    ofFileMustExist = 1u << 2,
    ofNoReadOnlyReturn = 1u << 3,
};

struct tgedeeldedialoog {
    bool bewaren = false;
    QString InitialDir;
    QString FileName;
    QString DefaultExt; // without the dot
    QString Filter;     // "description|pattern|…"
    std::uint32_t Options = 0;
    int FilterIndex = 1; // from 1
    QString Title;       // empty: the dialog's own caption

    // Shows the dialog; true, with FileName and FilterIndex set to the choice, for OK.
    bool Execute();
};

struct tprinterinstellingdialoog {
    // The printer set-up on the run's printer; true for OK.
    bool Execute();
};

class Tdialogform {
public:
    Tdialogform();
    void FormCreate();

    tgedeeldedialoog kwsOpenDialog;
    tgedeeldedialoog kwsSaveDialog;
    tgedeeldedialoog txtOpenDialog;
    tgedeeldedialoog txtSaveDialog;
    tgedeeldedialoog SaveDialog1; // pictures
    tprinterinstellingdialoog PrinterSetupDialog1;
};

// Created at start, second of the start-up windows; lives for the run.
extern std::unique_ptr<Tdialogform> dialogform;
// The holder, made when a user comes before the start did (tests, the parser).
Tdialogform& gedeeldedialogen();

} // namespace pm
