#pragma once
// A main board on recording surfaces, with the window around it faked, and records written as text.
#include <gtest/gtest.h>

#include "board/fake_board_host.h"
#include "board/main_board.h"
#include "store/field_reader.h"
#include "store/settings.h"
#include "support/fakes.h"
#include "support/record_builder.h"

namespace rupora::test {

// A board colour that differs from white and black, so that fills show which colour was chosen.
constexpr Colour kTestBoardColour{220, 179, 92};
inline const QString kBoardColourText = u"220,179,92"_qs;

class BoardFixture : public ::testing::Test {
protected:
    SettingsValues settings;
    RecordingSurface picture1, picture6, picture2;
    FakeBoardHost host;
    MainBoard board{host, settings, picture1, picture6, picture2};

    BoardFixture() {
        host.board = &board;
        settings.BoardColour = kTestBoardColour.stored();
    }

    // Reads a record as Form1's LoadRecord would and forgets what was drawn so far.
    void load(int offset, const std::vector<Entry>& entries) {
        host.recordText = RecordText(offset, entries);
        host.LoadRecord();
        picture1.calls.clear();
    }
    // Reads the record and applies rows 1 to n one by one.
    void applyRows(int offset, const std::vector<Entry>& entries, int n) {
        load(offset, entries);
        for (int r = 1; r <= n; ++r) {
            board.setCurrentRow(r);
            board.ApplyEntry(r);
        }
    }
    int countCalls(const QString& call) const { return int(picture1.calls.count(call)); }
    int countCallsStartingWith(const QString& prefix) const {
        int n = 0;
        for (const QString& c : picture1.calls)
            n += c.startsWith(prefix);
        return n;
    }
};

// A stone's disc as the recorder writes it.
inline QString disc(double cx, double cy, Colour fill) {
    return u"circle %1 %2 225 outline 0,0,0 fill %3"_qs.arg(RecordingSurface::n(cx), RecordingSurface::n(cy),
                                                            RecordingSurface::c(fill));
}
inline QString outlineOnly(double cx, double cy) {
    return u"circle %1 %2 225 outline 0,0,0 fill none"_qs.arg(RecordingSurface::n(cx),
                                                              RecordingSurface::n(cy));
}

} // namespace rupora::test
