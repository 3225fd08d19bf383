#pragma once

#include <QImage>

// Two RGB888 pictures handed out in turn by a worker: a picture that only
// the pool still holds (its last receiver released it) is written again in
// place, otherwise a fresh one takes the older one's place. So a worker
// whose pictures are consumed in time allocates nothing per render, and a
// picture still held elsewhere is never written. One thread at a time.
class PicturePool
{
public:
    QImage *acquire(int width, int height)
    {
        for (QImage &candidate : m_pictures) {
            if (candidate.isDetached() && candidate.width() == width && candidate.height() == height)
                return &candidate;
        }
        m_pictures[1] = std::move(m_pictures[0]);
        m_pictures[0] = QImage(width, height, QImage::Format_RGB888);
        return &m_pictures[0];
    }

private:
    QImage m_pictures[2];
};
