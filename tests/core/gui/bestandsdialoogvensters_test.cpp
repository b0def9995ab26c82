/*
 * Drives Qt's own file dialogs through the Execute calls of Tdialogform and plays the user with a
 * timer. Execute does not return until the dialog closes, so each test starts a 10 ms QTimer
 * first, and its handler fires inside the dialog's event loop to read, fill in and close the
 * windows. In the first two tests the variable stap holds how far the conversation has come, and
 * the expectations after Execute check what the handler collected. Each test replaces the file
 * responder with null before installing the real dialogs and puts the previous one back
 * afterwards.
 */
#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "core/bestandsdialogen.h"
#include "core/dialogform.h"
#include "core/gui/bestandsdialoogvensters.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Finds the first visible top-level window of type T, or null when there is none yet. The timer
// handlers poll with it, so null means trying again on a later tick.
template <typename T> T* zichtbaar()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible())
            return t;
    return nullptr;
}

// Reads the names from the model under the list view's root index, so the result is what the
// dialog lists after filtering, not what is on disk. It is empty while the view or its model
// cannot be found.
QStringList getoond(QFileDialog& dlg)
{
    QStringList namen;
    auto* lijst = dlg.findChild<QListView*>(QStringLiteral("listView"));
    if (!lijst || !lijst->model())
        return namen;
    const QModelIndex wortel = lijst->rootIndex();
    for (int r = 0; r < lijst->model()->rowCount(wortel); ++r)
        namen << lijst->model()->index(r, 0, wortel).data().toString();
    return namen;
}

// The real responder, Qt's own dialog: a data file in capitals is listed under "*.kws", and
// saving over it asks first.
TEST(EchteBestandsdialoog, ListsCapitalNamesAndAsksBeforeOverwriting)
{
    QTemporaryDir map;
    for (const char* naam : {"DATA.KWS", "notes.txt"}) {
        QFile f(map.filePath(naam));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    const tbestandsresponder vorige = zetbestandsresponder(nullptr);
    installeerbestandsdialogen();

    QStringList lijst;
    QString vraag;
    int stap = 0;
    QTimer klok;
    int tikken = 0;
    // Step 0 waits for the listing and accepts the name, step 1 answers the question, step 2
    // cancels the file dialog that is still open, and step 3 is the end.
    QObject::connect(&klok, &QTimer::timeout, [&] {
        ++tikken;
        if (stap == 1) {
            if (auto* box = zichtbaar<QMessageBox>()) {
                vraag = box->text();
                box->button(QMessageBox::No)->click();
                stap = 2;
            } else if (tikken > 400) {
                // After 400 ticks in total, about four seconds, the missing question is given up;
                // the dialog is then cancelled and the empty vraag fails the test instead of
                // hanging it.
                stap = 2;
            }
            return;
        }
        QFileDialog* dlg = zichtbaar<QFileDialog>();
        if (!dlg)
            return;
        if (stap == 0) {
            lijst = getoond(*dlg);
            // Qt fills the listing in the background, so an early tick may see it without the
            // file.
            if (!lijst.contains("DATA.KWS") && tikken < 400)
                return;
            dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText("DATA.KWS");
            stap = 1;
            // Queued, so that this handler returns before the overwrite question opens its own
            // event loop; a direct call would block here with the timer unable to answer.
            QMetaObject::invokeMethod(dlg, "accept", Qt::QueuedConnection);
        } else if (stap == 2) {
            dlg->reject();
            stap = 3;
        }
    });
    klok.start(10);

    Tdialogform d;
    d.kwsSaveDialog.InitialDir = map.path();
    EXPECT_FALSE(d.kwsSaveDialog.Execute()) << "No to the question, then Cancel";
    klok.stop();
    zetbestandsresponder(vorige);

    EXPECT_TRUE(lijst.contains("DATA.KWS")) << lijst.join(", ").toStdString();
    EXPECT_FALSE(lijst.contains("notes.txt")) << "the filter applies";
    EXPECT_TRUE(vraag.contains("DATA.KWS")) << vraag.toStdString();
    EXPECT_EQ(stap, 3);
}

// A read-only data file is refused with a message naming it, and the dialog asks again.
TEST(EchteBestandsdialoog, RefusesAReadOnlyFileForTheDataSet)
{
    QTemporaryDir map;
    const QString pad = map.filePath("RO.KWS");
    {
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    ASSERT_TRUE(QFile::setPermissions(pad, QFile::ReadOwner | QFile::ReadUser));
    const tbestandsresponder vorige = zetbestandsresponder(nullptr);
    installeerbestandsdialogen();
    test::ScriptedDialogs meldingen;

    int stap = 0, tikken = 0;
    QTimer klok;
    QObject::connect(&klok, &QTimer::timeout, [&] {
        // The way out after about six seconds: the message box goes first because it lies over the
        // file dialog, and stap stays short of 3, which fails the test.
        if (++tikken > 600) {
            if (auto* box = zichtbaar<QMessageBox>())
                box->reject();
            if (auto* dlg = zichtbaar<QFileDialog>())
                dlg->reject();
            return;
        }
        if (stap == 1) {
            if (auto* box = zichtbaar<QMessageBox>()) {
                // Yes to overwriting lets the dialog go on to the check that refuses the file.
                box->button(QMessageBox::Yes)->click();
                stap = 2;
            }
            return;
        }
        QFileDialog* dlg = zichtbaar<QFileDialog>();
        if (!dlg)
            return;
        if (stap == 0 && getoond(*dlg).contains("RO.KWS")) {
            dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText("RO.KWS");
            stap = 1;
            QMetaObject::invokeMethod(dlg, "accept", Qt::QueuedConnection);
        } else if (stap == 2 && !meldingen.shown().empty()) {
            dlg->reject();
            stap = 3;
        }
    });
    klok.start(10);

    Tdialogform d;
    d.kwsSaveDialog.InitialDir = map.path();
    EXPECT_FALSE(d.kwsSaveDialog.Execute());
    klok.stop();
    zetbestandsresponder(vorige);
    // Write permission comes back before the temporary directory is removed.
    QFile::setPermissions(pad, QFile::ReadOwner | QFile::WriteOwner);

    EXPECT_EQ(stap, 3) << "asked again after the message";
    ASSERT_EQ(meldingen.shown().size(), 1u);
    EXPECT_TRUE(meldingen.lastText().contains(pad)) << meldingen.lastText().toStdString();
}

} // namespace

// A caption the caller gives is the real dialog's title.
TEST(EchteBestandsdialoog, ShowsTheCallersCaption)
{
    QTemporaryDir map;
    const tbestandsresponder vorige = zetbestandsresponder(nullptr);
    installeerbestandsdialogen();
    QString titel;
    QTimer klok;
    QObject::connect(&klok, &QTimer::timeout, [&] {
        if (QFileDialog* dlg = zichtbaar<QFileDialog>()) {
            titel = dlg->windowTitle();
            dlg->reject();
        }
    });
    klok.start(10);
    Tdialogform d;
    d.txtSaveDialog.InitialDir = map.path();
    d.txtSaveDialog.Title = QStringLiteral("File store as ASCII");
    EXPECT_FALSE(d.txtSaveDialog.Execute());
    klok.stop();
    zetbestandsresponder(vorige);
    EXPECT_EQ(titel, QStringLiteral("File store as ASCII"));
}
