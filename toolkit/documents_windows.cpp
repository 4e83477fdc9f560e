#include "toolkit/documents.h"

#include <QDir>

#include <windows.h>

#include <shellapi.h>

bool openDocument(const QString& path)
{
    const std::wstring file = QDir::toNativeSeparators(path).toStdWString();

    // No verb is named: the default one of a slide show runs it, while "open" would edit it.
    SHELLEXECUTEINFOW request{};
    request.cbSize = sizeof request;
    request.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    request.lpFile = file.c_str();
    request.nShow = SW_SHOWNORMAL;
    return ShellExecuteExW(&request);
}
