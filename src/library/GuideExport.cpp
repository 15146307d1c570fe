// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuideExport.h"

#include "LibraryContent.h"
#include "LibraryTexts.h"
#include "common/WholeFile.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QThread>
#include <functional>

namespace {

constexpr int resolution = 150; // dots per inch: sharp pictures, a small file
constexpr double pictureShare = 0.34; // of the page's width, on the left

// Draws one card from the top of a fresh page: the picture on the left, the texts on the
// right, running on to further pages when they are longer than one.
void drawCard(QPdfWriter &writer, QPainter &painter, const PrintedCard &card)
{
    const QRect page(0, 0, writer.width(), writer.height());
    const int gap = resolution / 4;
    const int pictureWidth = static_cast<int>(page.width() * pictureShare);
    QImage picture;
    if (picture.loadFromData(card.picture)) {
        const QSize fitted = picture.size().scaled(pictureWidth, page.height(), Qt::KeepAspectRatio);
        painter.drawImage(QRect(QPoint(0, 0), fitted), picture);
    }

    QTextDocument text;
    text.documentLayout()->setPaintDevice(&writer);
    text.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    text.setHtml(card.html);
    const int textLeft = pictureWidth + gap;
    text.setTextWidth(page.width() - textLeft);
    const int height = static_cast<int>(text.size().height());
    for (int top = 0; top < height; top += page.height()) {
        if (top > 0)
            writer.newPage();
        painter.save();
        painter.translate(textLeft, -top);
        text.drawContents(&painter, QRectF(0, top, page.width() - textLeft, page.height()));
        painter.restore();
    }
}

// Writes the PDF into the buffer; false (with the reason) when it stops early.
bool writePdf(QBuffer &buffer, const std::vector<PrintedCard> &cards, const std::function<bool(int)> &carryOn,
              QString *problem)
{
    QPdfWriter writer(&buffer);
    writer.setResolution(resolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setTitle(QStringLiteral("Card Guide"));
    writer.setCreator(QStringLiteral("Vestral"));
    QPainter painter;
    if (!painter.begin(&writer)) {
        *problem = QStringLiteral("the PDF could not be started");
        return false;
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (!carryOn(static_cast<int>(i))) {
            painter.end();
            return false;
        }
        if (i > 0)
            writer.newPage();
        drawCard(writer, painter, cards[i]);
    }
    painter.end();
    carryOn(static_cast<int>(cards.size()));
    return true;
}

} // namespace

std::vector<PrintedCard> printedCards(const LibraryContent &content, const CardNotes::Notes &notes)
{
    std::vector<PrintedCard> cards;
    for (const LibraryCard &card : content.cards()) {
        const auto note = notes.find(card.id);
        cards.push_back({LibraryTexts::printedCard(card, content, note == notes.end() ? QString() : note->second),
                         card.picture});
    }
    return cards;
}

GuideExport::GuideExport(QObject *parent) : QObject(parent) {}

GuideExport::~GuideExport()
{
    if (thread_) {
        cancel();
        thread_->wait();
    }
}

bool GuideExport::isRunning() const
{
    return thread_ && thread_->isRunning();
}

void GuideExport::start(const QString &path, std::vector<PrintedCard> cards)
{
    if (isRunning())
        return;
    delete thread_;
    cancelled_ = false;
    thread_ = QThread::create([this, path, cards = std::move(cards)] {
        const int count = static_cast<int>(cards.size());
        QString problem;
        bool cancelled = false;
        // The guide is made in memory and then written whole, so a failure on the way, a full
        // disk or a cancel leaves any earlier file as it was and nothing beside it.
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        const auto carryOn = [&](int done) {
            emit progressed(done, count);
            cancelled = cancelled_;
            return !cancelled;
        };
        if (writePdf(pdf, cards, carryOn, &problem)) {
            WholeFileWriter file(path);
            if (!file.open() || !file.write(pdf.data()) || !file.commit())
                problem = file.problem();
        }
        emit finished(cancelled ? QString() : problem, cancelled);
    });
    thread_->start();
}
