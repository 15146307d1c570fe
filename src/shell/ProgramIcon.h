#pragma once

#include <QIcon>
#include <QImage>

// The program's icon, drawn by the program: a gold crescent and star on a violet card.
QImage programIconImage(int size);
QIcon programIcon();
