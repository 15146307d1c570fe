// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Recordset;

// The keyword screen's text: the Keyword field of the first seven rows, each followed by a
// line break ("\r\n"). A card with fewer rows lists the rows it has; a failed read is skipped.
QString keywordListText(Recordset &keywords);
