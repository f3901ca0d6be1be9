// The articles most tests read: a one-page article with media and a print header, and one of
// twelve long paragraphs that fills several pages.
#pragma once

#include "artctl_fixture.h"

class ArticleControl : public ArticleControlTest {
 protected:
  void SetUp() override {
    ArticleControlTest::SetUp();
    Write("articles/short.art",
          ArticleText("Name: Short\nNumber: 1\nTitle: A short article\n"
                      "Copyright: headers/short.hdr\nKind: sample",
                      {"PIC | A picture | id=pic-1 md=PIC viewer=5",
                       "EVNT | #WORLD# 79 An eruption | id=ev-1 md=EVNT viewer=5",
                       "ART | Another article | tag=TEST seqnum=1 viewer=4"},
                      {"One short paragraph.", "And a second one."}));
    Write("articles/long.art", ArticleText("Name: Long\nNumber: 2\nTag: TEST\nSeqNum: 1\n"
                                           "Title: A long article",
                                           {}, LongParagraphs(kLongParagraphs)));
    Write("headers/short.hdr", "From the Desk of\nLine two\nLine three\nLine four\n");
  }

  static constexpr int kLongParagraphs = 12;
};
