/*
 * Runs the sorting game from its table of levels: the constructor gives each pocket a drop
 * handler, start scatters the pictures of one level, and drop checks each release against the same
 * table. The set of placed pictures is the only progress kept, and its size alone decides when a
 * level is complete. A new start empties that set, so a level can be begun again halfway.
 */
#include "forms/sorting_game/sorting_game_form.h"

#include "forms/credit.h"
#include "toolkit/dialogs.h"

#include <QDateTime>
#include <QRandomGenerator>

Frmотдохни::Frmотдохни(Lesson& lesson)
    : Form("Frmотдохни", "Разбери завал", {15480, 10845}, colour::navy), lesson(lesson)
{
    restack({&Label1,    &Label2,    &Image2[1], &Image2[3], &Image2[4], &Image2[5],  &Image2[8], &Label3,
             &Label4,    &Label5,    &Image2[9], &Image2[7], &Image1[0], &Image1[1],  &Image1[3], &Label6,
             &Image1[2], &Image2[0], &Image2[6], &Image2[2], &Image3,    &Image2[10], &Image4});
    clearWindow();

    for (const Difficulty& level : levels) {
        for (const Device& device : level.devices) {
            Label& pocket = device.pocket;
            // A pocket shared by several devices gets this handler once for each, with the same
            // captures every time. The captures may outlive the loop because they refer to members
            // of this window.
            pocket.DragDrop = [this, &level, &pocket](Drawing& picture) { drop(level, pocket, picture); };
        }
    }
}

void Frmотдохни::start(const Difficulty& level)
{
    clearWindow();
    Image3.Visible = false;
    placed.clear();

    QRandomGenerator random(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
    for (const Device& device : level.devices) {
        // The upper end is left out: a range of 800 by 1000 gives a Left of 0 to 799 and a Top of
        // 0 to 999.
        device.picture.Left = random.bounded(device.startRange.width());
        device.picture.Top = random.bounded(device.startRange.height());
        device.picture.Visible = true;
        device.pocket.Visible = true;
    }
}

void Frmотдохни::drop(const Difficulty& level, const Label& pocket, const Drawing& picture)
{
    // A picture released over a wrong pocket matches no row, so it is neither moved to a slot nor
    // counted.
    const auto device = std::ranges::find_if(level.devices, [&](const Device& candidate) {
        return &candidate.picture == &picture && &candidate.pocket == &pocket;
    });
    // A picture counts once, so that a level is logged once and only when every picture is in its pocket.
    if (device == level.devices.end() || placed.contains(&picture))
        return;

    device->picture.Move(device->slot.x(), device->slot.y());
    placed.insert(&picture);
    if (placed.size() == level.devices.size()) {
        lesson.record({level.completionLine});
        Image4.Visible = true;
    }
}

void Frmотдохни::clearWindow()
{
    for (const Difficulty& level : levels) {
        for (const Device& device : level.devices) {
            device.picture.Visible = false;
            device.pocket.Visible = false;
        }
    }
    Image4.Visible = false;
}

void Frmотдохни::showRules()
{
    exclaim(*this, "Правила игры",
            "Разместить картинки с изображениями устройств ПК в карманы. Для этого ухватить изображение указателем "
            "мыши и, не отпуская, переместить на пустое место соответствующего кармана.");
}

void Frmотдохни::showAbout()
{
    inform(*this, "О программе", credit::aboutMessage);
}
