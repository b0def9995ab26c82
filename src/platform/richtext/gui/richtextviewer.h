#pragma once
// The read-only view of a rich-text document: scrolling, selection and copy, with its embedded
// controls as live widgets. A clicked link is reported through linkActivated; it is opened (by
// the desktop, http, https and mailto only unless more schemes are trusted) only when the owner
// has asked for that with setFollowLinks. Loading a document never opens anything.
#include <QStringList>
#include <QTextBrowser>

#include "platform/richtext/gui/richcellhooks.h"
#include "platform/richtext/gui/richcontrols.h"

namespace pm {

class RichTextViewer : public QTextBrowser {
    Q_OBJECT
public:
    explicit RichTextViewer(QWidget* parent = nullptr,
                            RichControlRegistry registry = RichControlRegistry::withStandardClasses());

    // Replaces the shown document with the RTF; false (and an empty view) when it is no RTF.
    // controlLoaded of controlHost() is emitted for each control before it returns.
    bool loadRtf(const QByteArray& rtf);
    // The document as RTF, with the values the user gave the controls.
    QByteArray rtf();

    RichControlHost& controlHost() { return *controls_; }
    std::vector<LiveControl> controls() const { return controls_->controls(); }

    void setFollowLinks(bool follow, const QStringList& trustedSchemes = {});

    // Hooks of a table-cell extension; not owned. None by default.
    void setCellHooks(RichCellHooks* hooks);

signals:
    void linkActivated(const QString& target);

protected:
    // Copies as plain text, RTF and HTML.
    QMimeData* createMimeDataFromSelection() const override;
    // Pictures are in the document; nothing is fetched from outside.
    QVariant loadResource(int type, const QUrl& name) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    RichCellHooks* hooks_ = nullptr;
    RichControlHost* controls_;
    bool followLinks_ = false;
    QStringList trustedSchemes_;
};

} // namespace pm
