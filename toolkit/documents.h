#pragma once

#include <QString>

// Opens the file in the application registered for its kind and does not wait for it.
// False when there is no such application or it could not be started.
bool openDocument(const QString& path);
