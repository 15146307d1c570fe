// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeywordList.h"

#include "carddata/Recordset.h"

namespace {
constexpr int keywordsShown = 7;
}

QString keywordListText(Recordset &keywords)
{
    QString text;
    for (int i = 0; i < keywordsShown; ++i) {
        if (const auto keyword = keywords.text(QStringLiteral("Keyword")))
            text += *keyword + QStringLiteral("\r\n");
        // The recordset moves on even after a failed read, so a bad row is skipped, not retried;
        // it ends seven moves further on.
        keywords.MoveNext();
    }
    return text;
}
