// The window printing from a test: Print clicked, the error box read, the window's normal look
// checked, and what a print leaves behind.
#pragma once

#include "AppFixture.h"
#include "ModalAnswerer.h"
#include "PrintFixture.h"
#include "PrintServer.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <string>

inline QStringList LeftInTemp() {
    return QDir(ClientTemp()).entryList(QDir::Files | QDir::NoDotAndDotDot);
}

class Printing : public PrintFixture {
protected:
    void Print() {
        QFile::remove(JobFile());
        QTest::mouseClick(PlatformTesting::WidgetOf(*Form1->PrintBtn), Qt::LeftButton);
    }

    // Prints and returns what the error box said, empty when none opened; boxes counts them.
    QString PrintForErrorBox(int& boxes) {
        QString shown;
        ModalAnswerer answerer([&](QWidget* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            shown = box ? box->text() : QString();
            d->close();
        });
        Print();
        boxes = answerer.count;
        return shown;
    }

    static QPlainTextEdit& MemoEdit() {
        return *qobject_cast<QPlainTextEdit*>(PlatformTesting::WidgetOf(*Form1->Memo1));
    }

    void ExpectNormalLook(const std::string& labels) {
        EXPECT_EQ(Form1->Memo1->Color(), clYellow);
        EXPECT_EQ(Form1->Color(), clBtnFace);
        EXPECT_TRUE(Form1->Solvebtn->Visible());
        EXPECT_TRUE(Form1->PrintBtn->Visible());
        EXPECT_EQ(ShownLabels(), labels);
        EXPECT_TRUE(FigureShowsLabels()) << "the figure does not show " << labels;
    }
};
