#pragma once

#include <QIcon>

// The app's icon: the desktop theme's, named after the app's id, if it has one, else the files the
// build drew beside the resources (share/icons/hicolor). Nothing is looked up or read until a size
// is asked for, and then only the file of that size is decoded.
QIcon appIcon();
