#!/usr/bin/env python3
"""SQLite FTS5 over the articles of the search benchmark, the baseline it is measured against.

  search_fts5.py build TEXTS DATABASE     makes the FTS5 table of the texts in a new DATABASE;
                                          prints the seconds that the inserts and commit took
  search_fts5.py search DATABASE QUERIES  answers each query as the host does, the 200 best
                                          articles each with a line of context; prints the
                                          seconds of each query in turn, a line each
  search_fts5.py first DATABASE QUERIES   prints the seconds of the first query alone, on a new
                                          connection
  search_fts5.py hits DATABASE QUERIES    prints for each query the articles that hold it, as
                                          "COUNT SUM SUM-OF-SQUARES" of their row ids

TEXTS holds one article a line, its row id being its line's number: the words of its title, a
tab, the words of its text. QUERIES holds one query a line. Words are given as the host's search
cuts and folds them, joined by spaces, and the table reads them with FTS5's ascii tokenizer,
which cuts at ASCII blanks and punctuation only (none of which such a word holds): so both
searches read the same words. A word of a query matches the words that begin with it (FTS5's
prefix query "word"*), and an article must hold every word of the query, in its title or text.
"""
import os
import sqlite3
import sys
import time

RANKED = ("SELECT rowid, title, snippet(articles, 1, '', '', '...', 16) FROM articles "
          "WHERE articles MATCH ? ORDER BY rank LIMIT 200")
HOLDING = ("SELECT count(*), coalesce(sum(rowid), 0), coalesce(sum(rowid * rowid), 0) "
           "FROM articles WHERE articles MATCH ?")


def lines(path):
    with open(path, encoding="utf-8", newline="\n") as f:
        return f.read().split("\n")[:-1]


def match(query):
    return " ".join('"%s"*' % word for word in query.split(" "))


def build(texts, database):
    if os.path.exists(database):
        os.remove(database)
    rows = [(n + 1, *line.split("\t", 1)) for n, line in enumerate(lines(texts))]
    connection = sqlite3.connect(database, isolation_level=None)
    connection.execute("PRAGMA journal_mode=OFF")
    connection.execute("PRAGMA synchronous=OFF")
    start = time.perf_counter()
    connection.execute("CREATE VIRTUAL TABLE articles USING fts5(title, body, tokenize='ascii')")
    connection.execute("BEGIN")
    connection.executemany("INSERT INTO articles(rowid, title, body) VALUES (?, ?, ?)", rows)
    connection.execute("COMMIT")
    print(time.perf_counter() - start)
    connection.close()


def timed(connection, query):
    start = time.perf_counter()
    connection.execute(RANKED, (query,)).fetchall()
    return time.perf_counter() - start


def search(database, queries):
    asked = [match(query) for query in lines(queries)]
    connection = sqlite3.connect(database)
    print("\n".join("%.9f" % timed(connection, query) for query in asked))


def first(database, queries):
    asked = match(lines(queries)[0])
    print("%.9f" % timed(sqlite3.connect(database), asked))


def hits(database, queries):
    connection = sqlite3.connect(database)
    for query in lines(queries):
        print("%d %d %d" % connection.execute(HOLDING, (match(query),)).fetchone())


if __name__ == "__main__":
    modes = {"build": build, "search": search, "first": first, "hits": hits}
    if len(sys.argv) != 4 or sys.argv[1] not in modes:
        sys.exit(__doc__)
    modes[sys.argv[1]](sys.argv[2], sys.argv[3])
