#include "CardDatabase.h"

#include "common/ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

void CardData::openConnection()
{
    OpenConnection(cnCards, databasePath);
}

void CardData::releaseCards()
{
    if (rsCards)
        rsCards->Close();
    rsCards.reset();
    if (cnCards)
        cnCards->Close();
    cnCards.reset();
}

void OpenConnection(ConnectionPtr &connection, const QString &path)
{
    connection.reset();
    connection = std::make_shared<Connection>(path);
}

void OpenRecordset(RecordsetPtr &recordset, const ConnectionPtr &connection, const QString &query)
{
    recordset = connection ? std::make_shared<Recordset>(*connection, query) : std::make_shared<Recordset>();
}

QString locateCardDatabase()
{
    const QString fileName = QStringLiteral("learn.dll");
    const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
    if (QFileInfo(besideProgram).isFile())
        return besideProgram;
    const QString installed = QDir(installedDataFolder()).filePath(fileName);
    if (QFileInfo(installed).isFile())
        return installed;
    return besideProgram;
}
