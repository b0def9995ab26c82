#pragma once
// The shared data-file and text-file dialogs: each remembers its folder and file name between
// showings, as the windows that share them expect.
#include <QString>
#include <memory>

namespace pm {

struct tgedeeldedialoog {
    bool bewaren = false;
    QString InitialDir;
    QString FileName;
    QString DefaultExt; // without the dot
    QString Filter;     // "description|pattern|…"

    // Shows the dialog; true and FileName set to the choice for OK.
    bool Execute();
};

class Tdialogform {
public:
    Tdialogform();
    tgedeeldedialoog kwsOpenDialog;
    tgedeeldedialoog kwsSaveDialog;
    tgedeeldedialoog txtOpenDialog;
    tgedeeldedialoog txtSaveDialog;
};

// Created at start, second of the start-up windows; lives for the run.
extern std::unique_ptr<Tdialogform> dialogform;

} // namespace pm
