// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GuideExport.h"

class MessageService;
class QWidget;

// Writes the card guide to the path with a progress dialog over the window, which the learner
// can cancel; a failure is told. Returns at once: the writing goes on off the window's thread.
GuideExport *exportCardGuide(QWidget *window, const QString &path, std::vector<PrintedCard> cards,
                             MessageService &messages);
