#pragma once
// The control classes a lesson or survey page may hold, as the rich-text layer stores them by
// class name. Besides the layer's standard classes:
//   TLMDRadioButton, TLMDCheckBox, TBitBtn  as TRadioButton, TCheckBox, TButton;
//   TEdit            also "hint": the option number of its answer rule (see output/les.h);
//   TLMDSimpleLabel  a TLabel whose "caption" is among its values: students change it by dragging;
//   TMyComboBox      a TComboBox; its chosen item is stored ("itemindex");
//   TWavButton       a button that carries its sound: "caption", "filename" and "music" (the
//                    wave bytes as base64, only when there is a sound).
#include <QByteArray>
#include <QPushButton>
#include <QString>

#include "platform/richtext/gui/richcontrols.h"

namespace pm {

class SoundPlayer;

RichControlRegistry paginaklassen();

class TWavButton : public QPushButton {
    Q_OBJECT
public:
    explicit TWavButton(QWidget* parent = nullptr);

    // Outside loading: a path (not beginning with "<") loads that file's bytes as the sound and
    // shows "<Loaded: name>", or "<Failed: name>" with no sound; an empty text clears the sound;
    // a text beginning with "<" changes nothing. While loading from a document it only records
    // the text: a page must not pull the user's files into itself.
    void setFileName(const QString& naam);
    QString FileName() const { return filename_; }

    QByteArray geluid() const { return geluid_; }
    void setGeluid(const QByteArray& b) { geluid_ = b; }
    // Shows the stored properties; reads no file.
    void laad(const RichProperties& p);
    RichProperties waarden() const;

    SoundPlayer& speler() { return *speler_; }

private:
    void Click();

    QString filename_;
    QByteArray geluid_;
    bool laden_ = false;
    SoundPlayer* speler_;
};

} // namespace pm
