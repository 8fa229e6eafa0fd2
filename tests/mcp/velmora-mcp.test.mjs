// The MCP server run as an AI application runs it: node with the script, JSON-RPC lines on stdin
// and stdout, over a data folder of its own (XDG_DATA_HOME) with notes, a dictionary and a history
// whose marker must never come out.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { once } from 'node:events';
import { closeSync, mkdirSync, mkdtempSync, openSync, rmSync, symlinkSync, writeFileSync, writeSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { after, before, describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';

const SKRIPT = fileURLToPath(new URL('../../mcp/velmora-mcp.mjs', import.meta.url));
const MARKE = 'GEHEIMER-VERLAUF-7731';
const ID_A = '6B0B7F8A-2C43-4B7E-9D61-1F0A2B3C4D5E';
const ID_B = '0E9D8C7B-6A59-4837-A625-14F3E2D1C0B9';

/** A server over a fresh data folder; `schreibe` changes its files between requests. */
class Server {
  constructor() {
    this.heim = mkdtempSync(join(tmpdir(), 'velmora-mcp-'));
    this.daten = join(this.heim, 'Nufo');
    mkdirSync(this.daten);
    this.prozess = spawn(process.execPath, [SKRIPT], {
      env: { ...process.env, XDG_DATA_HOME: this.heim, HOME: this.heim },
      stdio: ['pipe', 'pipe', 'pipe'],
    });
    this.wartende = [];
    this.zeilen = [];
    createInterface({ input: this.prozess.stdout }).on('line', (zeile) => {
      this.zeilen.push(zeile);
      const w = this.wartende.shift();
      if (w) w(zeile);
    });
    this.naechsteId = 1;
  }

  schreibe(name, inhalt) {
    writeFileSync(join(this.daten, name), typeof inhalt === 'string' ? inhalt : JSON.stringify(inhalt, null, 2));
  }

  /** Writes a list file of `anzahl` entries whose texts `eintrag(i)` makes, one at a time: a store
   * of long notes never stands in memory whole. */
  schreibeListe(name, anzahl, eintrag) {
    const datei = openSync(join(this.daten, name), 'w');
    try {
      writeSync(datei, '[\n');
      for (let i = 0; i < anzahl; i += 1) writeSync(datei, `${eintrag(i)}${i + 1 < anzahl ? ',' : ''}\n`);
      writeSync(datei, ']\n');
    } finally {
      closeSync(datei);
    }
  }

  /** Sends one raw line and waits for the next line of output, parsed. */
  roh(zeile) {
    return new Promise((fertig, fehlschlag) => {
      // Only a safety net: a busy machine may take a while over a large store.
      const frist = setTimeout(() => fehlschlag(new Error(`keine Antwort auf ${zeile.slice(0, 200)}`)), 60000);
      this.wartende.push((antwort) => {
        clearTimeout(frist);
        fertig(JSON.parse(antwort));
      });
      this.prozess.stdin.write(`${zeile}\n`);
    });
  }

  anfrage(method, params) {
    const id = this.naechsteId++;
    return this.roh(JSON.stringify({ jsonrpc: '2.0', id, method, params })).then((antwort) => {
      assert.equal(antwort.id, id);
      return antwort;
    });
  }

  async werkzeug(name, args = {}) {
    const antwort = await this.anfrage('tools/call', { name, arguments: args });
    assert.ok(antwort.result, JSON.stringify(antwort));
    return antwort.result;
  }

  beenden() {
    this.prozess.stdin.end();
    this.prozess.kill();
    rmSync(this.heim, { recursive: true, force: true });
  }
}

const notizenDatei = [
  {
    id: ID_A,
    art: 'mitschrift',
    titel: 'Planung Q3',
    datum: 0, // 2001-01-01T00:00:00Z
    gedanken: '',
    mitschrift: 'Wir besprechen das Budget. Der Launch verschiebt sich auf den Herbst.',
    zusammenfassung: 'Budget und Launch',
    freigabeToken: 'tok-geheim',
    freigabeLink: '',
  },
  {
    id: ID_B,
    art: 'zettel',
    titel: 'Einkauf',
    datum: 86401.4,
    gedanken: '',
    mitschrift: 'Milch',
    zusammenfassung: '',
    freigabeToken: '',
    freigabeLink: '',
  },
];

describe('velmora-mcp', () => {
  let s;
  before(() => {
    s = new Server();
    s.schreibe('notizen.json', notizenDatei);
    s.schreibe('dictionary.json', [
      { id: 'A', wrong: 'welmora', correct: 'Velmora', isTypo: true },
      { id: 'B', wrong: '', correct: 'Kubernetes', isTypo: false },
    ]);
    s.schreibe('history.json', [{ id: 'H', raw: MARKE, cleaned: MARKE }]);
    s.schreibe('session.json', { accessToken: MARKE });
  });
  after(() => s.beenden());

  it('answers initialize, ping and tools/list, and ignores the initialized notification', async () => {
    const init = await s.anfrage('initialize', {
      protocolVersion: '2024-11-05', capabilities: {}, clientInfo: { name: 'test', version: '1' },
    });
    assert.equal(init.result.serverInfo.name, 'velmora');
    assert.deepEqual(init.result.capabilities, { tools: {} });
    s.prozess.stdin.write(`${JSON.stringify({ jsonrpc: '2.0', method: 'notifications/initialized' })}\n`);
    assert.deepEqual((await s.anfrage('ping')).result, {});
    const namen = (await s.anfrage('tools/list')).result.tools.map((w) => w.name);
    assert.deepEqual(namen, ['notizen_auflisten', 'notiz_lesen', 'notizen_suchen', 'woerterbuch_lesen']);
  });

  it('lists the notes with their dates in ISO 8601 UTC, and reads one', async () => {
    const liste = JSON.parse((await s.werkzeug('notizen_auflisten')).content[0].text);
    assert.deepEqual(liste, [
      { id: ID_A, art: 'mitschrift', titel: 'Planung Q3', datum: '2001-01-01T00:00:00Z' },
      { id: ID_B, art: 'zettel', titel: 'Einkauf', datum: '2001-01-02T00:00:01Z' },
    ]);
    const notiz = JSON.parse((await s.werkzeug('notiz_lesen', { id: ID_A.toLowerCase() })).content[0].text);
    assert.equal(notiz.titel, 'Planung Q3');
    assert.equal(notiz.mitschrift, notizenDatei[0].mitschrift);
    assert.equal(notiz.zusammenfassung, 'Budget und Launch');
    assert.equal(notiz.freigabeToken, undefined);
  });

  it('finds a term inside a transcript, whatever its case', async () => {
    const funde = JSON.parse((await s.werkzeug('notizen_suchen', { begriff: 'LAUNCH VERSCHIEBT' })).content[0].text);
    assert.equal(funde.length, 1);
    assert.equal(funde[0].id, ID_A);
    assert.ok(funde[0].stellen.some((st) => st.includes('Launch verschiebt sich')), JSON.stringify(funde));
  });

  it('caps the passages of a long transcript', async () => {
    const lang = { ...notizenDatei[1], id: '11111111-2222-3333-4444-555555555555', mitschrift: 'Milch '.repeat(5000) };
    s.schreibe('notizen.json', [...notizenDatei, lang]);
    try {
      const funde = JSON.parse((await s.werkzeug('notizen_suchen', { begriff: 'milch' })).content[0].text);
      const langeFunde = funde.find((f) => f.id === lang.id);
      assert.ok(langeFunde.stellen.length <= 3);
      assert.ok(langeFunde.stellen.every((st) => st.length < 300));
    } finally {
      s.schreibe('notizen.json', notizenDatei);
    }
  });

  it('reads the dictionary', async () => {
    const eintraege = JSON.parse((await s.werkzeug('woerterbuch_lesen')).content[0].text);
    assert.deepEqual(eintraege, [{ gehoert: 'welmora', geschrieben: 'Velmora' }, { begriff: 'Kubernetes' }]);
  });

  it('never gives out the history or the sign-in, even when searched for', async () => {
    const antworten = [
      await s.werkzeug('notizen_suchen', { begriff: MARKE }),
      await s.werkzeug('notizen_auflisten'),
      await s.werkzeug('notiz_lesen', { id: 'H' }),
      await s.werkzeug('woerterbuch_lesen'),
    ];
    assert.deepEqual(JSON.parse(antworten[0].content[0].text), []);
    for (const a of antworten) {
      assert.ok(!JSON.stringify(a).includes(MARKE));
      assert.ok(!JSON.stringify(a).includes('tok-geheim'));
    }
    assert.ok(!s.zeilen.some((z) => z.includes(MARKE)));
  });

  it('takes ids, never paths', async () => {
    for (const id of ['../history', '../../Nufo/history', 'history', '/etc/passwd']) {
      const ergebnis = await s.werkzeug('notiz_lesen', { id });
      assert.equal(ergebnis.isError, true, id);
      assert.equal(ergebnis.content[0].text, 'Keine Notiz mit dieser ID gefunden.');
    }
  });

  it('says in German when a file is broken or missing, and goes on', async () => {
    s.schreibe('notizen.json', '[{"id": "kaputt"');
    try {
      const kaputt = await s.werkzeug('notizen_auflisten');
      assert.equal(kaputt.isError, true);
      assert.match(kaputt.content[0].text, /notizen\.json ist beschädigt/);
      assert.deepEqual((await s.anfrage('ping')).result, {});
      s.schreibe('notizen.json', Buffer.from([0x5b, 0xff, 0x5d]));
      assert.equal((await s.werkzeug('notizen_auflisten')).isError, true);
    } finally {
      s.schreibe('notizen.json', notizenDatei);
    }
    rmSync(join(s.daten, 'dictionary.json'));
    const fehlt = await s.werkzeug('woerterbuch_lesen');
    assert.equal(fehlt.isError, true);
    assert.match(fehlt.content[0].text, /dictionary\.json fehlt/);
    // Every call reads anew: the notes written meanwhile are there.
    assert.equal(JSON.parse((await s.werkzeug('notizen_auflisten')).content[0].text).length, 2);
  });

  it('answers a bad line with -32700, an unknown method with -32601, and goes on', async () => {
    const kaputt = await s.roh('{"jsonrpc": "2.0", "id": 9, "method": ');
    assert.equal(kaputt.error.code, -32700);
    assert.equal(kaputt.id, null);
    const unbekannt = await s.anfrage('resources/list');
    assert.equal(unbekannt.error.code, -32601);
    const keinWerkzeug = await s.anfrage('tools/call', { name: 'verlauf_lesen', arguments: {} });
    assert.equal(keinWerkzeug.error.code, -32602);
    assert.deepEqual((await s.anfrage('ping')).result, {});
  });

  it('answers params of the wrong type with -32602 and the request\'s own id, and goes on', async () => {
    const faelle = [
      ['a name that is a number', { name: 7 }],
      ['a name with no text of its own', { name: { toString: 1 } }],
      ['a name that is a list', { name: ['notizen_auflisten'] }],
      ['arguments that are text', { name: 'notiz_lesen', arguments: 'x' }],
      ['arguments that are a list', { name: 'notiz_lesen', arguments: [ID_A] }],
      ['an id that is a number', { name: 'notiz_lesen', arguments: { id: 5 } }],
      ['an id with no text of its own', { name: 'notiz_lesen', arguments: { id: { toString: 1 } } }],
      ['a term that is an object', { name: 'notizen_suchen', arguments: { begriff: { a: 1 } } }],
      ['a place that is text', { name: 'notiz_lesen', arguments: { id: ID_A, ab: '100' } }],
      ['a place below zero', { name: 'notiz_lesen', arguments: { id: ID_A, ab: -1 } }],
      ['a place between two characters', { name: 'notiz_lesen', arguments: { id: ID_A, ab: 1.5 } }],
    ];
    for (const [was, params] of faelle) {
      const antwort = await s.anfrage('tools/call', params); // checks the id
      assert.equal(antwort.error?.code, -32602, `${was}: ${JSON.stringify(antwort)}`);
    }
    // A request whose own id is of no allowed type cannot be named in the answer.
    const ohneId = await s.roh('{"jsonrpc": "2.0", "id": {"a": 1}, "method": "ping"}');
    assert.equal(ohneId.error.code, -32600);
    assert.equal(ohneId.id, null);
    assert.deepEqual((await s.anfrage('ping')).result, {});
  });
});

describe('velmora-mcp data folder', () => {
  it('falls back to ~/.local/share/Nufo when XDG_DATA_HOME is relative', async () => {
    const heim = mkdtempSync(join(tmpdir(), 'velmora-mcp-heim-'));
    try {
      mkdirSync(join(heim, '.local', 'share', 'Nufo'), { recursive: true });
      writeFileSync(join(heim, '.local', 'share', 'Nufo', 'notizen.json'), JSON.stringify(notizenDatei));
      const prozess = spawn(process.execPath, [SKRIPT], {
        env: { ...process.env, XDG_DATA_HOME: 'relativ', HOME: heim }, stdio: ['pipe', 'pipe', 'inherit'],
      });
      const zeile = new Promise((fertig) => createInterface({ input: prozess.stdout }).once('line', fertig));
      prozess.stdin.write(`${JSON.stringify({ jsonrpc: '2.0', id: 1, method: 'tools/call', params: { name: 'notizen_auflisten' } })}\n`);
      const antwort = JSON.parse(await zeile);
      prozess.kill();
      assert.equal(JSON.parse(antwort.result.content[0].text).length, 2);
    } finally {
      rmSync(heim, { recursive: true, force: true });
    }
  });
});

describe('velmora-mcp bounded input', () => {
  it('reads only plain files: a link, a pipe, a device or a folder in their place is refused', async () => {
    const s = new Server();
    try {
      s.schreibe('history.json', [{ id: 'H', raw: MARKE, cleaned: MARKE }]);
      const aussen = join(s.heim, 'aussen.json');
      writeFileSync(aussen, JSON.stringify(notizenDatei));
      const notizen = join(s.daten, 'notizen.json');
      const satz = 'Notizen lassen sich nicht lesen: notizen.json ist keine gewöhnliche Datei.';
      const pruefe = async (was) => {
        const ergebnis = await s.werkzeug('notizen_auflisten');
        assert.equal(ergebnis.isError, true, was);
        assert.equal(ergebnis.content[0].text, satz, was);
        assert.ok(!JSON.stringify(ergebnis).includes(MARKE), was);
      };
      // The history, a file outside the data folder, and an endless device, each through a link.
      for (const ziel of [join(s.daten, 'history.json'), aussen, '/dev/zero']) {
        rmSync(notizen, { force: true });
        symlinkSync(ziel, notizen);
        await pruefe(ziel);
      }
      rmSync(notizen);
      execFileSync('mkfifo', [notizen]);
      await pruefe('a pipe');
      rmSync(notizen);
      mkdirSync(notizen);
      await pruefe('a folder');
      rmSync(notizen, { recursive: true });

      symlinkSync(join(s.daten, 'history.json'), join(s.daten, 'dictionary.json'));
      const woerterbuch = await s.werkzeug('woerterbuch_lesen');
      assert.equal(woerterbuch.isError, true);
      assert.equal(woerterbuch.content[0].text,
        'Wörterbuch-Einträge lassen sich nicht lesen: dictionary.json ist keine gewöhnliche Datei.');

      // The plain file is read as before.
      s.schreibe('notizen.json', notizenDatei);
      assert.equal(JSON.parse((await s.werkzeug('notizen_auflisten')).content[0].text).length, 2);
    } finally {
      s.beenden();
    }
  });

  it('answers a line too long with an error at once, skips it and goes on with the next', async () => {
    const s = new Server();
    try {
      const fehlerZeile = new Promise((fertig) => s.wartende.push((zeile) => fertig(JSON.parse(zeile))));
      // 600 MiB without a line feed: more than a JavaScript string can hold.
      const block = Buffer.alloc(1 << 20, 0x61);
      for (let i = 0; i < 600; i += 1) {
        if (!s.prozess.stdin.write(block)) await once(s.prozess.stdin, 'drain');
      }
      const antwort = await fehlerZeile;
      assert.equal(antwort.id, null);
      assert.equal(antwort.error.code, -32600);
      s.prozess.stdin.write('\n');
      assert.deepEqual((await s.anfrage('ping')).result, {});
      // A line just below the limit is still a message.
      const begriff = 'x'.repeat(1000 * 1000);
      const funde = await s.werkzeug('notizen_suchen', { begriff });
      assert.equal(funde.isError, true);
      assert.match(funde.content[0].text, /notizen\.json fehlt/);
    } finally {
      s.beenden();
    }
  });
});

describe('velmora-mcp at a heavy user\'s scale', () => {
  let s;
  before(() => {
    s = new Server();
  });
  after(() => s.beenden());

  /** A note as the program writes it, with `mitschrift` and the keys in its order. */
  const notiz = (i, mitschrift, mehr = {}) => ({
    art: 'mitschrift',
    datum: i * 86400,
    freigabeLink: '',
    freigabeToken: '',
    gedanken: 'Budget klären',
    id: `00000000-0000-4000-8000-${String(i).padStart(12, '0')}`,
    mitschrift,
    titel: `Runde ${i}`,
    zusammenfassung: `Zusammenfassung ${i}`,
    ...mehr,
  });

  it('serves a notes file larger than 64 MiB: lists it, reads a note from its end and searches it', async () => {
    // Eight transcripts of 7.3 million characters: umlauts and escaped characters across the ends
    // of the blocks the file is read in, 69 MB in all. Between them an entry that is no note and a
    // member nobody knows, passed over. Each is written as its text, never built.
    const satz = 'Öl fließt über die Brücke, sagt "Anna" \\ Zeile\n';
    const mal = 156000;
    const mitschrift = (i) => `Runde ${i}: ${satz.repeat(mal)}Ende-Marke ${i}.`;
    const imText = (i) => JSON.stringify(`Runde ${i}: `).slice(0, -1) + JSON.stringify(satz).slice(1, -1).repeat(mal)
      + JSON.stringify(`Ende-Marke ${i}.`).slice(1);
    s.schreibeListe('notizen.json', 16, (i) => (i % 2 === 1 ? '42'
      : JSON.stringify(notiz(i / 2, '@', { zusatz: { tief: [1, [2]] } }), null, 4).replace('"@"', imText(i / 2))));

    const liste = await s.werkzeug('notizen_auflisten');
    assert.equal(liste.isError, undefined, liste.content[0].text);
    assert.deepEqual(JSON.parse(liste.content[0].text).map((n) => n.titel), [...Array(8).keys()].map((i) => `Runde ${i}`));

    const letzte = notiz(7, mitschrift(7));
    const anfang = JSON.parse((await s.werkzeug('notiz_lesen', { id: letzte.id })).content[0].text);
    assert.equal(anfang.mitschrift, letzte.mitschrift.slice(0, anfang.weiter_ab));
    const ende = JSON.parse((await s.werkzeug('notiz_lesen', { id: letzte.id, ab: letzte.mitschrift.length - 40 })).content[0].text);
    assert.equal(ende.mitschrift, letzte.mitschrift.slice(-40));
    assert.equal(ende.zusammenfassung, 'Zusammenfassung 7');

    const funde = JSON.parse((await s.werkzeug('notizen_suchen', { begriff: 'ENDE-MARKE 7' })).content[0].text);
    assert.deepEqual(funde.map((f) => f.id), [letzte.id]);
    assert.match(funde[0].stellen[0], /Zeile Ende-Marke 7\.$/);
  });

  it('reads a long transcript page by page, each page within 100,000 characters, and says where it goes on', async () => {
    const schema = (await s.anfrage('tools/list')).result.tools.find((w) => w.name === 'notiz_lesen').inputSchema;
    assert.equal(schema.properties.ab?.type, 'integer');
    // Words, and one long word of emoji that no page may cut in the middle of a character.
    const mitschriften = [
      Array.from({ length: 30000 }, (_, i) => `Wort${i} 😀`).join(' '),
      `x${'😀'.repeat(130000)}`,
    ];
    s.schreibeListe('notizen.json', mitschriften.length, (i) => JSON.stringify(notiz(i, mitschriften[i])));
    for (const [i, mitschrift] of mitschriften.entries()) {
      const seiten = [];
      let ab;
      for (;;) {
        const seite = JSON.parse((await s.werkzeug('notiz_lesen', { id: notiz(i).id, ab })).content[0].text);
        assert.ok(seite.mitschrift.length <= 100000, `${seite.mitschrift.length} Zeichen`);
        assert.doesNotMatch(seite.mitschrift, /^[\udc00-\udfff]|[\ud800-\udbff]$/u);
        seiten.push(seite.mitschrift);
        if (seite.weiter_ab === undefined) {
          assert.match(seite.hinweis, /^Das ist der letzte Teil der Mitschrift/);
          break;
        }
        assert.match(seite.hinweis, new RegExp(`^Die Mitschrift ist hier gekürzt: .* notiz_lesen mit derselben ID und ab: ${seite.weiter_ab}\\.$`));
        ab = seite.weiter_ab;
      }
      assert.ok(seiten.length >= 3);
      assert.equal(seiten.join(''), mitschrift);
      const dahinter = await s.werkzeug('notiz_lesen', { id: notiz(i).id, ab: mitschrift.length + 1 });
      assert.equal(dahinter.isError, true);
      assert.match(dahinter.content[0].text, /^Die Mitschrift dieser Notiz hat nur [\d.]+ Zeichen\.$/);
    }
  });

  it('refuses a value beyond its bounds with a German sentence and goes on', async () => {
    const kaputt = 'Notizen lassen sich nicht lesen: notizen.json ist beschädigt.';
    const zuGross = 'Notizen lassen sich nicht lesen: notizen.json ist zu groß.';
    const faelle = [
      ['a transcript of 9 million characters', JSON.stringify([notiz(0, 'a'.repeat(9e6))]), zuGross],
      ['a note of two texts of 5 million characters', JSON.stringify([notiz(0, 'a'.repeat(5e6), { gedanken: 'b'.repeat(5e6) })]), zuGross],
      ['a string that never ends', `[{"mitschrift": "${'a'.repeat(9e6)}`, zuGross],
      ['a member nested deeper than the program reads', JSON.stringify([notiz(0, '', { zusatz: JSON.parse(`${'['.repeat(1100)}${']'.repeat(1100)}`) })]), kaputt],
      ['a megabyte of opening brackets', '['.repeat(1 << 20), kaputt],
    ];
    for (const [was, inhalt, satz] of faelle) {
      s.schreibe('notizen.json', inhalt);
      for (const [werkzeug, args] of [['notizen_auflisten', {}], ['notizen_suchen', { begriff: 'a' }]]) {
        const ergebnis = await s.werkzeug(werkzeug, args);
        assert.equal(ergebnis.isError, true, `${was}, ${werkzeug}`);
        assert.equal(ergebnis.content[0].text, satz, `${was}, ${werkzeug}`);
      }
      assert.deepEqual((await s.anfrage('ping')).result, {});
    }
  });

  it('lists at most 10,000 notes and dictionary entries, and cuts a long title, saying so', async () => {
    s.schreibeListe('notizen.json', 10001, (i) => JSON.stringify({ id: String(i), titel: i === 0 ? 'T'.repeat(1000) : 'kurz' }));
    s.schreibeListe('dictionary.json', 10001, (i) => JSON.stringify({ wrong: `w${i}`, correct: `K${i}`, isTypo: true }));
    const faelle = [
      ['notizen_auflisten', 'Die Liste endet nach 10.000 Notizen; ältere findet notizen_suchen.'],
      ['woerterbuch_lesen', 'Das Wörterbuch ist hier gekürzt: Das sind seine ersten 10.000 Einträge.'],
    ];
    for (const [werkzeug, hinweis] of faelle) {
      const ergebnis = await s.werkzeug(werkzeug);
      assert.equal(JSON.parse(ergebnis.content[0].text).length, 10000, werkzeug);
      assert.equal(ergebnis.content[1]?.text, hinweis, werkzeug);
    }
    const erste = JSON.parse((await s.werkzeug('notizen_auflisten')).content[0].text)[0];
    assert.equal(erste.titel, `${'T'.repeat(300)}…`);
  });
});
