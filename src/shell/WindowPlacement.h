#pragma once

class QWidget;

// Fixed-size windows without minimise and maximise buttons, centred on their screen.
void makeFixedDialogLike(QWidget *window);
void centreOnScreen(QWidget *window);
