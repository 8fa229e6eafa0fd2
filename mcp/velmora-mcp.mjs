#!/usr/bin/env node
// Velmora's MCP server: lets an AI desktop application read the user's notes and dictionary.
// It speaks MCP over stdio, one JSON-RPC 2.0 message per line, and writes nothing but protocol to
// stdout. It only ever reads notizen.json and dictionary.json in the data folder, anew on every
// call; the dictation history, the recordings and the sign-in are never touched. Arguments are ids
// and search terms, never paths. Uses only what Node 18 offers.
//
// The data files are read as a stream of blocks by a small JSON reader of our own, one entry at a
// time: a heavy user's notes file (a thousand two-hour meetings) is over a hundred megabytes, and a
// list needs nothing of it but the notes' heads. Every value and every answer has a bound.
import { closeSync, constants, fstatSync, openSync, readSync } from 'node:fs';
import { homedir } from 'node:os';
import { isAbsolute, join } from 'node:path';

const VERSION = '1.0.0';
const PROTOKOLL = '2024-11-05';
// Seconds between 1970-01-01 and 2001-01-01: the data files count from the latter.
const EPOCHE_2001 = 978307200;
// The longest message taken from stdin: a request names ids and search terms.
const HOECHSTE_NACHRICHT = 1024 * 1024;

// What a data file may hold; beyond it the file is refused with a German sentence, never read into
// memory. One entry (a note) holds at most 8 Mi characters in its strings, seventy two-hour
// transcripts: the search keeps one note whole, and never more than that. Nesting goes as deep as
// Qt's reader, with which the program reads each note, takes it; a number has at most a hundred
// characters. A file larger than 4 GiB (thirty times the thousand two-hour meetings the program is
// built for) is not read at all: reading it would keep the server from answering for too long.
const HOECHSTER_EINTRAG = 8 * 1024 * 1024;
const HOECHSTE_TIEFE = 1024;
const HOECHSTE_ZAHL = 100;
const HOECHSTGROESSE = 4 * 1024 * 1024 * 1024;
// The file is read in blocks of this size: a larger block decodes into a string the engine keeps
// among its large objects, and reading took several times as long.
const BLOCK = 64 * 1024;

// What one answer holds: a page of a transcript, the entries of a list, a short text as listed (a
// title, a dictionary entry; longer ones are cut), an id (a longer string is none), passages found.
const SEITE = 100_000;
const HOECHSTE_EINTRAEGE = 10_000;
const KURZTEXT = 300;
const HOECHSTE_ID = 100;
const STELLEN_JE_NOTIZ = 3;
const STELLEN_GESAMT = 30;
const UMFELD = 120;

/** The data folder as the program finds it: $XDG_DATA_HOME/Nufo, else ~/.local/share/Nufo. */
function datenOrdner() {
  const xdg = process.env.XDG_DATA_HOME;
  const basis = xdg && isAbsolute(xdg) ? xdg : join(homedir(), '.local', 'share');
  return join(basis, 'Nufo');
}

class Lesefehler extends Error {}

/** A plain file in the data folder, opened for reading: never through a link, never a pipe, a
 * device or a folder put in its place (which would hang the server or never end), and never one
 * larger than HOECHSTGROESSE. */
function oeffne(name, was) {
  const nichtGewoehnlich = () => new Lesefehler(`${was} lassen sich nicht lesen: ${name} ist keine gewöhnliche Datei.`);
  let datei;
  try {
    datei = openSync(join(datenOrdner(), name), constants.O_RDONLY | constants.O_NOFOLLOW | constants.O_NONBLOCK);
  } catch (fehler) {
    if (fehler && fehler.code === 'ENOENT') {
      throw new Lesefehler(`${was} gibt es noch nicht: ${name} fehlt im Velmora-Datenordner.`);
    }
    if (fehler && fehler.code === 'ELOOP') throw nichtGewoehnlich();
    throw new Lesefehler(`${was} lassen sich nicht lesen: ${name} ist nicht zugänglich.`);
  }
  try {
    const info = fstatSync(datei);
    if (!info.isFile()) throw nichtGewoehnlich();
    if (info.size > HOECHSTGROESSE) throw new Lesefehler(`${was} lassen sich nicht lesen: ${name} ist zu groß.`);
    return datei;
  } catch (fehler) {
    closeSync(datei);
    if (fehler instanceof Lesefehler) throw fehler;
    throw new Lesefehler(`${was} lassen sich nicht lesen: ${name} ist nicht zugänglich.`);
  }
}

// A run of a string's characters, its escapes included, up to its closing quote: one match a block.
const LAUF = /(?:[^"\\\u0000-\u001f]+|\\["\\/bfnrt]|\\u[0-9A-Fa-f]{4})*/y;
const ZAHL = /^-?(?:0|[1-9]\d*)(?:\.\d+)?(?:[eE][+-]?\d+)?$/;
// The longest key told apart: the files' keys are short words, a longer one is unknown.
const HOECHSTER_SCHLUESSEL = 64;

const istZahlzeichen = (c) => (c >= 0x30 && c <= 0x39) || c === 0x2d || c === 0x2b || c === 0x2e || c === 0x65 || c === 0x45;

/** The pieces of a string as one string of its own: a piece cut from a longer one would keep all
 * of that in memory as long as it lives (a title of ten thousand listed notes, a block each). */
function flach(teile) {
  if (teile.length === 0) return '';
  if (teile.length > 1) return teile.join('');
  return Buffer.from(teile[0], 'utf16le').toString('utf16le');
}

/** Reads the JSON text of an open file block by block: strict UTF-8, an array whose objects come
 * out one at a time with only the members asked for. Whatever else is read is checked and passed
 * over without being kept. Every fault is a Lesefehler with the German sentence naming the file. */
class JsonLeser {
  constructor(datei, name, was) {
    this.datei = datei;
    this.name = name;
    this.was = was;
    this.puffer = Buffer.allocUnsafe(BLOCK);
    // A byte order mark at the start is dropped, as the program's reader does.
    this.dekoder = new TextDecoder('utf-8', { fatal: true });
    this.text = '';
    this.pos = 0;
    this.gelesen = 0;
    this.amEnde = false;
    // The characters of the strings in the entry being read.
    this.imEintrag = 0;
  }

  fehler(grund) {
    return new Lesefehler(`${this.was} lassen sich nicht lesen: ${this.name} ist ${grund}.`);
  }

  /** Reads the next block; the text from the reading position on (a token cut by the block's end)
   * stays in front of it. False at the file's end. */
  nachladen() {
    if (this.amEnde) return false;
    let n;
    try {
      n = readSync(this.datei, this.puffer, 0, BLOCK, null);
    } catch {
      throw this.fehler('nicht zugänglich');
    }
    // It may have grown since it was opened.
    this.gelesen += n;
    if (this.gelesen > HOECHSTGROESSE) throw this.fehler('zu groß');
    let neu;
    try {
      neu = n > 0 ? this.dekoder.decode(this.puffer.subarray(0, n), { stream: true }) : this.dekoder.decode();
    } catch {
      throw this.fehler('beschädigt');
    }
    if (n === 0) this.amEnde = true;
    this.text = this.pos < this.text.length ? this.text.slice(this.pos) + neu : neu;
    this.pos = 0;
    return true;
  }

  /** Whether `anzahl` characters from the reading position on are there, reading on as needed. */
  genug(anzahl) {
    while (this.text.length - this.pos < anzahl) {
      if (!this.nachladen()) return false;
    }
    return true;
  }

  /** The code of the next character that is no white space, which stays unread; -1 at the end. */
  naechstes() {
    for (;;) {
      while (this.pos >= this.text.length) {
        if (!this.nachladen()) return -1;
      }
      const c = this.text.charCodeAt(this.pos);
      if (c !== 0x20 && c !== 0x0a && c !== 0x0d && c !== 0x09) return c;
      this.pos += 1;
    }
  }

  /** Reads past `c`, the next character but white space; anything else there is a fault. */
  erwarte(c) {
    if (this.naechstes() !== c) throw this.fehler('beschädigt');
    this.pos += 1;
  }

  /** The string at the reading position, of which at most `behalten` characters are kept ('' when
   * none). Each string counts against its entry's HOECHSTER_EINTRAG, kept or not, in the file's
   * characters. */
  zeichenkette(behalten) {
    this.pos += 1; // its opening quote
    const teile = [];
    // What is kept is taken a block at a time, its escapes turned into characters by the engine's
    // own parser: a transcript with a line break in every sentence is a piece a block, not a piece
    // a line.
    let anfang = this.pos;
    const nimm = () => {
      if (behalten <= 0 || this.pos === anfang) return;
      const stueck = JSON.parse(`"${this.text.slice(anfang, this.pos)}"`);
      teile.push(stueck.length > behalten ? stueck.slice(0, behalten) : stueck);
      behalten -= stueck.length;
    };
    for (;;) {
      LAUF.lastIndex = this.pos;
      LAUF.test(this.text);
      this.imEintrag += LAUF.lastIndex - this.pos;
      this.pos = LAUF.lastIndex;
      if (this.imEintrag > HOECHSTER_EINTRAG) throw this.fehler('zu groß');
      if (this.text.charCodeAt(this.pos) === 0x22) {
        nimm();
        this.pos += 1;
        return flach(teile);
      }
      // A control character or a broken escape, unless the block ended or may have cut an escape:
      // then the run goes on with the next one.
      if (this.pos + 6 <= this.text.length) throw this.fehler('beschädigt');
      nimm();
      if (!this.nachladen()) throw this.fehler('beschädigt');
      anfang = this.pos;
    }
  }

  zahl() {
    let ende = this.pos;
    for (;;) {
      while (ende < this.text.length && istZahlzeichen(this.text.charCodeAt(ende))) ende += 1;
      if (ende - this.pos > HOECHSTE_ZAHL) throw this.fehler('zu groß');
      if (ende < this.text.length) break;
      // Cut by the block's end: the rest comes with the next one.
      const schon = ende - this.pos;
      if (!this.nachladen()) break;
      ende = this.pos + schon;
    }
    const zahl = this.text.slice(this.pos, ende);
    if (!ZAHL.test(zahl)) throw this.fehler('beschädigt');
    this.pos = ende;
    return Number(zahl);
  }

  wort(wort, wert) {
    if (!this.genug(wort.length) || !this.text.startsWith(wort, this.pos)) throw this.fehler('beschädigt');
    this.pos += wort.length;
    return wert;
  }

  /** The value at the reading position: a string (at most `behalten` characters of it), a number,
   * true, false or null as such; an array or an object, whose depth is `tiefe`, is read through and
   * gives null. */
  wert(behalten, tiefe) {
    const c = this.naechstes();
    if (c === 0x22) return this.zeichenkette(behalten);
    if (c === 0x7b || c === 0x5b) {
      this.behaelter(tiefe, () => this.wert(0, tiefe + 1));
      return null;
    }
    if (c === 0x2d || (c >= 0x30 && c <= 0x39)) return this.zahl();
    if (c === 0x74) return this.wort('true', true);
    if (c === 0x66) return this.wort('false', false);
    if (c === 0x6e) return this.wort('null', null);
    throw this.fehler('beschädigt');
  }

  /** Reads the array or object at the reading position; `glied(schluessel)` reads each member's
   * value (in an array `schluessel` is undefined). */
  behaelter(tiefe, glied) {
    if (tiefe > HOECHSTE_TIEFE) throw this.fehler('beschädigt');
    const objekt = this.text.charCodeAt(this.pos) === 0x7b;
    const schluss = objekt ? 0x7d : 0x5d;
    this.pos += 1;
    if (this.naechstes() === schluss) {
      this.pos += 1;
      return;
    }
    for (;;) {
      let schluessel;
      if (objekt) {
        if (this.naechstes() !== 0x22) throw this.fehler('beschädigt');
        schluessel = this.zeichenkette(HOECHSTER_SCHLUESSEL + 1);
        this.erwarte(0x3a);
      }
      glied(schluessel);
      const c = this.naechstes();
      if (c !== 0x2c && c !== schluss) throw this.fehler('beschädigt');
      this.pos += 1;
      if (c === schluss) return;
    }
  }

  /** The object at the reading position with only the members `behalte(schluessel, bisher)` asks
   * for: it answers how many characters of a string to keep (0: the member is passed over), and
   * sees the members kept so far. */
  objekt(behalte) {
    const bisher = {};
    this.behaelter(1, (schluessel) => {
      const behalten = schluessel.length <= HOECHSTER_SCHLUESSEL ? behalte(schluessel, bisher) : 0;
      const wert = this.wert(behalten, 2);
      if (behalten > 0) bisher[schluessel] = wert;
    });
    return bisher;
  }

  /** The objects of the array the file holds, one at a time (see `objekt`); other entries are
   * passed over. Nothing but white space may follow the array. */
  * objekte(behalte) {
    this.erwarte(0x5b);
    if (this.naechstes() === 0x5d) {
      this.pos += 1;
    } else {
      for (;;) {
        this.imEintrag = 0;
        if (this.naechstes() === 0x7b) {
          yield this.objekt(behalte);
        } else {
          this.wert(0, 1);
        }
        const c = this.naechstes();
        if (c !== 0x2c && c !== 0x5d) throw this.fehler('beschädigt');
        this.pos += 1;
        if (c === 0x5d) break;
      }
    }
    if (this.naechstes() !== -1) throw this.fehler('beschädigt');
  }
}

/** The objects of one of the two files the server may read, one at a time, with the members
 * `behalte` asks for (see JsonLeser.objekt). The file is closed when the caller stops early. */
function* liste(name, was, behalte) {
  const datei = oeffne(name, was);
  try {
    yield* new JsonLeser(datei, name, was).objekte(behalte);
  } finally {
    closeSync(datei);
  }
}

/** Keeps the members `felder` names, with as many characters of a string as it gives. */
const nur = (felder) => (schluessel) => felder.get(schluessel) ?? 0;

const text = (wert) => (typeof wert === 'string' ? wert : '');

/** Where to cut `inhalt` at `bis` or just before, never inside a character of two UTF-16 units. */
function schnitt(inhalt, bis) {
  const c = inhalt.charCodeAt(bis - 1);
  return c >= 0xd800 && c <= 0xdbff ? bis - 1 : bis;
}

/** A short text as listed: at most `hoechstens` characters, a longer one cut with "…". */
function kurz(wert, hoechstens = KURZTEXT) {
  const inhalt = text(wert);
  return inhalt.length > hoechstens ? `${inhalt.slice(0, schnitt(inhalt, hoechstens))}…` : inhalt;
}

/** A count as German text: 100.000. */
const zahlText = (zahl) => String(zahl).replace(/\B(?=(\d{3})+(?!\d))/g, '.');

function isoDatum(sekunden) {
  if (typeof sekunden !== 'number' || !Number.isFinite(sekunden)) return null;
  const datum = new Date(Math.round((sekunden + EPOCHE_2001) * 1000));
  return Number.isNaN(datum.getTime()) ? null : datum.toISOString().replace(/\.\d{3}Z$/, 'Z');
}

// A note's members as each tool needs them. For the list: the head alone, each string only as far
// as it is listed.
const KOPF = new Map([['id', HOECHSTE_ID + 1], ['art', KURZTEXT + 1], ['titel', KURZTEXT + 1], ['datum', 1]]);
const GANZ = new Map([...KOPF, ['titel', Infinity], ['mitschrift', Infinity], ['zusammenfassung', Infinity]]);

const istId = (wert) => typeof wert === 'string' && wert.length <= HOECHSTE_ID;

/** The notes of notizen.json, one at a time: the objects with an id. */
function* notizen(behalte) {
  for (const n of liste('notizen.json', 'Notizen', behalte)) {
    if (istId(n.id)) yield n;
  }
}

function kopf(n) {
  return { id: n.id, art: kurz(n.art), titel: kurz(n.titel), datum: isoDatum(n.datum) };
}

/** An answer that holds less than there is, with the German sentence saying so. */
class Teilantwort {
  constructor(daten, hinweis) {
    this.daten = daten;
    this.hinweis = hinweis;
  }
}

/** Where the page of `inhalt` that starts at `ab` ends: after at most SEITE characters, at a space
 * or line break near there if there is one, so that no word is cut in two. */
function seitenende(inhalt, ab) {
  if (inhalt.length - ab <= SEITE) return inhalt.length;
  const bis = ab + SEITE;
  const leer = Math.max(inhalt.lastIndexOf(' ', bis - 1), inhalt.lastIndexOf('\n', bis - 1));
  return leer >= bis - 1000 && leer >= ab ? leer + 1 : schnitt(inhalt, bis);
}

/** Passages around each case-insensitive hit of `begriff` in `inhalt`, at most `hoechstens`. */
function stellen(inhalt, begriff, hoechstens) {
  const gefunden = [];
  const klein = inhalt.toLowerCase();
  const gesucht = begriff.toLowerCase();
  let ab = 0;
  while (gefunden.length < hoechstens) {
    const treffer = klein.indexOf(gesucht, ab);
    if (treffer < 0) break;
    const anfang = Math.max(0, treffer - UMFELD);
    const ende = Math.min(inhalt.length, treffer + gesucht.length + UMFELD);
    gefunden.push((anfang > 0 ? '…' : '') + inhalt.slice(anfang, ende).replace(/\s+/g, ' ').trim()
      + (ende < inhalt.length ? '…' : ''));
    ab = treffer + Math.max(1, gesucht.length);
  }
  return gefunden;
}

const WERKZEUGE = [
  {
    name: 'notizen_auflisten',
    description: 'Listet alle Velmora-Notizen (Meeting-Mitschriften und Notizzettel), neueste zuerst: ID, Art, Titel und Datum (ISO 8601, UTC).',
    inputSchema: { type: 'object', properties: {} },
    ausfuehren() {
      const koepfe = [];
      for (const n of notizen(nur(KOPF))) {
        if (koepfe.length === HOECHSTE_EINTRAEGE) {
          return new Teilantwort(koepfe, `Die Liste endet nach ${zahlText(HOECHSTE_EINTRAEGE)} Notizen; ältere findet notizen_suchen.`);
        }
        koepfe.push(kopf(n));
      }
      return koepfe;
    },
  },
  {
    name: 'notiz_lesen',
    description: `Liest eine Notiz: Titel, Datum, Mitschrift und Zusammenfassung. Eine lange Mitschrift kommt in Teilen von höchstens ${zahlText(SEITE)} Zeichen; der Hinweis einer gekürzten Antwort sagt, mit welchem „ab“ es weitergeht.`,
    inputSchema: {
      type: 'object',
      properties: {
        id: { type: 'string', description: 'Die ID aus notizen_auflisten' },
        ab: {
          type: 'integer',
          minimum: 0,
          description: 'Ab welchem Zeichen die Mitschrift weitergeht (aus dem Hinweis der vorigen Antwort); ohne Angabe vom Anfang',
        },
      },
      required: ['id'],
    },
    ausfuehren(argumente) {
      const id = text(argumente.id).trim().toUpperCase();
      if (!id) throw new Lesefehler('Bitte die ID einer Notiz angeben.');
      const ab = argumente.ab ?? 0;
      // The long texts only of the note asked for: the others' are read through, never kept.
      const behalte = (schluessel, bisher) => (
        'id' in bisher && !(istId(bisher.id) && bisher.id.toUpperCase() === id) ? 0 : GANZ.get(schluessel) ?? 0);
      let notiz;
      for (const n of notizen(behalte)) {
        if (n.id.toUpperCase() === id) {
          notiz = n;
          break;
        }
      }
      if (!notiz) throw new Lesefehler('Keine Notiz mit dieser ID gefunden.');
      const mitschrift = text(notiz.mitschrift);
      if (ab > mitschrift.length) {
        throw new Lesefehler(`Die Mitschrift dieser Notiz hat nur ${zahlText(mitschrift.length)} Zeichen.`);
      }
      const bis = seitenende(mitschrift, ab);
      const antwort = {
        ...kopf(notiz),
        mitschrift: mitschrift.slice(ab, bis),
        zusammenfassung: kurz(notiz.zusammenfassung, SEITE),
      };
      const hinweise = [];
      if (bis < mitschrift.length) {
        hinweise.push(`Die Mitschrift ist hier gekürzt: Das sind ihre Zeichen ${zahlText(ab)} bis ${zahlText(bis)} von ${zahlText(mitschrift.length)}. Den Rest liefert notiz_lesen mit derselben ID und ab: ${bis}.`);
        antwort.weiter_ab = bis;
      } else if (ab > 0) {
        hinweise.push(`Das ist der letzte Teil der Mitschrift: ihre Zeichen ${zahlText(ab)} bis ${zahlText(bis)} von ${zahlText(mitschrift.length)}.`);
      }
      if (text(notiz.zusammenfassung).length > SEITE) {
        hinweise.push(`Die Zusammenfassung ist nach ${zahlText(SEITE)} Zeichen gekürzt.`);
      }
      if (hinweise.length > 0) antwort.hinweis = hinweise.join(' ');
      return antwort;
    },
  },
  {
    name: 'notizen_suchen',
    description: 'Findet Stellen zu einem Begriff in Titeln, Mitschriften und Zusammenfassungen der Notizen (Groß- und Kleinschreibung egal).',
    inputSchema: {
      type: 'object',
      properties: { begriff: { type: 'string', description: 'Wort oder Wortfolge' } },
      required: ['begriff'],
    },
    ausfuehren(argumente) {
      const begriff = text(argumente.begriff).trim();
      if (!begriff) throw new Lesefehler('Bitte einen Suchbegriff angeben.');
      const ergebnis = [];
      let uebrig = STELLEN_GESAMT;
      for (const n of notizen(nur(GANZ))) {
        const funde = [];
        for (const feld of [text(n.titel), text(n.zusammenfassung), text(n.mitschrift)]) {
          funde.push(...stellen(feld, begriff, Math.min(uebrig, STELLEN_JE_NOTIZ) - funde.length));
          if (funde.length >= Math.min(uebrig, STELLEN_JE_NOTIZ)) break;
        }
        if (funde.length > 0) {
          ergebnis.push({ ...kopf(n), stellen: funde });
          uebrig -= funde.length;
          if (uebrig <= 0) break;
        }
      }
      return ergebnis;
    },
  },
  {
    name: 'woerterbuch_lesen',
    description: 'Liest das Velmora-Wörterbuch: Begriffe und Schreibweisen (gehört → geschrieben), damit Antworten sie treffen.',
    inputSchema: { type: 'object', properties: {} },
    ausfuehren() {
      const felder = nur(new Map([['wrong', KURZTEXT + 1], ['correct', KURZTEXT + 1], ['isTypo', 1]]));
      const eintraege = [];
      for (const e of liste('dictionary.json', 'Wörterbuch-Einträge', felder)) {
        if (eintraege.length === HOECHSTE_EINTRAEGE) {
          return new Teilantwort(eintraege, `Das Wörterbuch ist hier gekürzt: Das sind seine ersten ${zahlText(HOECHSTE_EINTRAEGE)} Einträge.`);
        }
        eintraege.push(e.isTypo === false || !text(e.wrong)
          ? { begriff: kurz(e.correct) }
          : { gehoert: kurz(e.wrong), geschrieben: kurz(e.correct) });
      }
      return eintraege;
    },
  },
];

function antworte(nachricht) {
  process.stdout.write(`${JSON.stringify(nachricht)}\n`);
}

function fehler(id, code, meldung) {
  antworte({ jsonrpc: '2.0', id, error: { code, message: meldung } });
}

const istObjekt = (wert) => wert !== null && typeof wert === 'object' && !Array.isArray(wert);

/** What is wrong with the arguments of a call to `werkzeug` by type, as the tool's inputSchema
 * declares them; none when they fit. A missing or empty one the tool answers itself. */
function falscheArgumente(werkzeug, argumente) {
  if (!istObjekt(argumente)) return 'arguments must be an object';
  for (const [name, art] of Object.entries(werkzeug.inputSchema.properties)) {
    const wert = Object.hasOwn(argumente, name) ? argumente[name] : undefined;
    if (wert === undefined || wert === null) continue;
    if (art.type === 'string' && typeof wert !== 'string') return `${name} must be a string`;
    if (art.type === 'integer' && !(Number.isSafeInteger(wert) && wert >= art.minimum)) {
      return `${name} must be an integer of at least ${art.minimum}`;
    }
  }
  return null;
}

function werkzeugAufruf(werkzeug, argumente) {
  try {
    const ergebnis = werkzeug.ausfuehren(argumente);
    if (ergebnis instanceof Teilantwort) {
      return {
        content: [
          { type: 'text', text: JSON.stringify(ergebnis.daten, null, 2) },
          { type: 'text', text: ergebnis.hinweis },
        ],
      };
    }
    return { content: [{ type: 'text', text: JSON.stringify(ergebnis, null, 2) }] };
  } catch (f) {
    const satz = f instanceof Lesefehler ? f.message : 'Die Anfrage ließ sich nicht ausführen.';
    return { content: [{ type: 'text', text: satz }], isError: true };
  }
}

function bearbeite(zeile) {
  if (!zeile.trim()) return;
  let nachricht;
  try {
    nachricht = JSON.parse(zeile);
  } catch {
    fehler(null, -32700, 'Parse error');
    return;
  }
  if (!nachricht || typeof nachricht !== 'object' || Array.isArray(nachricht)
      || nachricht.jsonrpc !== '2.0' || typeof nachricht.method !== 'string') {
    // Answers to requests of ours never come: the server sends none.
    const id = nachricht && typeof nachricht === 'object' && 'id' in nachricht ? nachricht.id : null;
    if (!(nachricht && typeof nachricht === 'object' && ('result' in nachricht || 'error' in nachricht))) {
      fehler(id ?? null, -32600, 'Invalid Request');
    }
    return;
  }
  if ('id' in nachricht && nachricht.id !== null && typeof nachricht.id !== 'string' && typeof nachricht.id !== 'number') {
    // No answer could name it: the sender learns of it with the id null.
    fehler(null, -32600, 'Invalid Request: id must be a string or a number');
    return;
  }
  if (!('id' in nachricht) || nachricht.id === null) return; // notifications (initialized, cancelled, ...) get no answer
  const { id, method } = nachricht;
  const params = istObjekt(nachricht.params) ? nachricht.params : {};
  switch (method) {
    case 'initialize':
      antworte({
        jsonrpc: '2.0',
        id,
        result: {
          protocolVersion: typeof params.protocolVersion === 'string' ? params.protocolVersion : PROTOKOLL,
          capabilities: { tools: {} },
          serverInfo: { name: 'velmora', version: VERSION },
        },
      });
      return;
    case 'ping':
      antworte({ jsonrpc: '2.0', id, result: {} });
      return;
    case 'tools/list':
      antworte({
        jsonrpc: '2.0',
        id,
        result: {
          tools: WERKZEUGE.map(({ name, description, inputSchema }) => ({ name, description, inputSchema })),
        },
      });
      return;
    case 'tools/call': {
      if (typeof params.name !== 'string') {
        fehler(id, -32602, 'Invalid params: name must be a string');
        return;
      }
      const werkzeug = WERKZEUGE.find((w) => w.name === params.name);
      if (!werkzeug) {
        fehler(id, -32602, `Unknown tool: ${params.name}`);
        return;
      }
      const argumente = params.arguments ?? {};
      const falsch = falscheArgumente(werkzeug, argumente);
      if (falsch) {
        fehler(id, -32602, `Invalid params: ${falsch}`);
        return;
      }
      antworte({ jsonrpc: '2.0', id, result: werkzeugAufruf(werkzeug, argumente) });
      return;
    }
    default:
      fehler(id, -32601, 'Method not found');
  }
}

function zeileFertig(bytes) {
  let zeile = bytes.toString('utf8');
  if (zeile.endsWith('\r')) zeile = zeile.slice(0, -1);
  try {
    bearbeite(zeile);
  } catch {
    fehler(null, -32603, 'Internal error');
  }
}

// Messages are lines. One longer than HOECHSTE_NACHRICHT is answered with an error as soon as it
// is too long, and its rest is skipped up to the next line; nothing of it is kept meanwhile.
let teile = [];
let laenge = 0;
let ueberspringen = false;
process.stdin.on('data', (stueck) => {
  let ab = 0;
  for (;;) {
    const ende = stueck.indexOf(0x0a, ab);
    const bis = ende < 0 ? stueck.length : ende;
    if (!ueberspringen) {
      if (laenge + (bis - ab) > HOECHSTE_NACHRICHT) {
        ueberspringen = true;
        teile = [];
        laenge = 0;
        fehler(null, -32600, 'Invalid Request: message too long');
      } else if (bis > ab) {
        teile.push(Buffer.from(stueck.subarray(ab, bis)));
        laenge += bis - ab;
      }
    }
    if (ende < 0) return;
    if (!ueberspringen) zeileFertig(Buffer.concat(teile, laenge));
    teile = [];
    laenge = 0;
    ueberspringen = false;
    ab = ende + 1;
  }
});
process.stdin.on('end', () => {
  if (!ueberspringen && laenge > 0) zeileFertig(Buffer.concat(teile, laenge));
});
