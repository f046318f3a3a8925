#pragma once

#include "../support/PrivateHome.h"
#include "main/Main.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "platform/ProgramFolder.h"
#include "platform/ScreenFacts.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

// A main window created as at start-up, with its program folder and the
// user's home in fresh temporary folders. Message boxes go to a hook that records each text and
// answers from a queue (Cancel when the queue is empty).
class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(programFolder.isValid());
        SetProgramFolder(programFolder.path());
        Param = TParam{};
        SetMessageBoxHook([this](const QString& text, const QString&, unsigned) {
            asked.push_back(text);
            if (answers.empty())
                return int(IDCANCEL);
            const int answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        });
    }

    void TearDown() override {
        window.reset();
        SetMessageBoxHook({});
        SetScreenPixelsPerInch(0);
        SetProgramFolder(QString());
    }

    TFrm_Main& Window() {
        if (!window)
            window = std::make_unique<TFrm_Main>();
        return *window;
    }

    QTemporaryDir programFolder;
    PrivateHome home;
    std::unique_ptr<TFrm_Main> window;
    std::vector<QString> asked;
    std::vector<int> answers;
};
