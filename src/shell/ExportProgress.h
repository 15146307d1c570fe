// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class ExportJob;
class MessageService;
class QWidget;

// Starts the export and shows how far it got in a progress dialog over the window, whose
// Cancel stops it (the target is then left as it was). The window stays alive meanwhile.
// When it ends, the learner is told where the file went, or why it could not be written.
void runExport(std::unique_ptr<ExportJob> job, QWidget *window, MessageService &messages);
