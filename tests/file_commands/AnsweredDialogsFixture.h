#pragma once

#include "../main/MainWindowFixture.h"

#include <QDir>

#include <vector>

// The main window fixture with its file dialogs answered from a queue
// (cancelled when it is empty) by a user who does not move elsewhere before
// answering; each request is kept.
class AnsweredDialogsFixture : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        SetFileDialogHook([this](const FileDialogRequest& request) {
            requests.push_back(request);
            QDir::setCurrent(request.folder);
            if (chosen.empty())
                return QString();
            const QString answer = chosen.front();
            chosen.erase(chosen.begin());
            return answer;
        });
    }

    void TearDown() override {
        SetFileDialogHook({});
        MainWindowFixture::TearDown();
    }

    std::vector<FileDialogRequest> requests;
    std::vector<QString> chosen;
};
