#!/usr/bin/env node
// Velmora's MCP server: lets an AI desktop application read the user's notes and dictionary.
// It speaks MCP over stdio, one JSON-RPC 2.0 message per line, and writes nothing but protocol to
// stdout. It only ever reads notizen.json and dictionary.json in the data folder, anew on every
// call; the dictation history, the recordings and the sign-in are never touched. Arguments are ids
// and search terms, never paths. Uses only what Node 18 offers.
import { closeSync, constants, fstatSync, openSync, readSync } from 'node:fs';
import { homedir } from 'node:os';
import { isAbsolute, join } from 'node:path';

const VERSION = '1.0.0';
const PROTOKOLL = '2024-11-05';
// Seconds between 1970-01-01 and 2001-01-01: the data files count from the latter.
const EPOCHE_2001 = 978307200;
// A data file larger than this is not read (the notes of many years stay far below).
const HOECHSTGROESSE = 64 * 1024 * 1024;
// The longest message taken from stdin: a request names ids and search terms.
const HOECHSTE_NACHRICHT = 1024 * 1024;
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

/** The bytes of a plain file in the data folder: never through a link, never from a pipe, a
 * device or a folder put in its place (which would hang the server or never end), and never more
 * than HOECHSTGROESSE. */
function liesDatei(pfad, name, was) {
  const nichtGewoehnlich = () => new Lesefehler(`${was} lassen sich nicht lesen: ${name} ist keine gewöhnliche Datei.`);
  let datei;
  try {
    datei = openSync(pfad, constants.O_RDONLY | constants.O_NOFOLLOW | constants.O_NONBLOCK);
  } catch (fehler) {
    if (fehler && fehler.code === 'ENOENT') {
      throw new Lesefehler(`${was} gibt es noch nicht: ${name} fehlt im Velmora-Datenordner.`);
    }
    if (fehler && fehler.code === 'ELOOP') throw nichtGewoehnlich();
    throw new Lesefehler(`${was} lassen sich nicht lesen: ${name} ist nicht zugänglich.`);
  }
  const zuGross = () => new Lesefehler(`${was} lassen sich nicht lesen: ${name} ist zu groß.`);
  try {
    const info = fstatSync(datei);
    if (!info.isFile()) throw nichtGewoehnlich();
    if (info.size > HOECHSTGROESSE) throw zuGross();
    // Read to its end, but not past the limit should it have grown meanwhile.
    const teile = [];
    let gelesen = 0;
    for (;;) {
      const teil = Buffer.allocUnsafe(Math.min(Math.max(info.size - gelesen, 0) + 1, 1 << 20));
      const n = readSync(datei, teil, 0, teil.length, null);
      if (n === 0) break;
      teile.push(teil.subarray(0, n));
      gelesen += n;
      if (gelesen > HOECHSTGROESSE) throw zuGross();
    }
    return Buffer.concat(teile, gelesen);
  } catch (fehler) {
    if (fehler instanceof Lesefehler) throw fehler;
    throw new Lesefehler(`${was} lassen sich nicht lesen: ${name} ist nicht zugänglich.`);
  } finally {
    closeSync(datei);
  }
}

/** One of the two files the server may read, parsed; `was` names it in the German sentences. */
function liesListe(name, was) {
  const bytes = liesDatei(join(datenOrdner(), name), name, was);
  let liste;
  try {
    liste = JSON.parse(new TextDecoder('utf-8', { fatal: true }).decode(bytes));
  } catch {
    throw new Lesefehler(`${was} lassen sich nicht lesen: ${name} ist beschädigt.`);
  }
  if (!Array.isArray(liste)) {
    throw new Lesefehler(`${was} lassen sich nicht lesen: ${name} ist beschädigt.`);
  }
  return liste.filter((e) => e && typeof e === 'object' && !Array.isArray(e));
}

const text = (wert) => (typeof wert === 'string' ? wert : '');

function isoDatum(sekunden) {
  if (typeof sekunden !== 'number' || !Number.isFinite(sekunden)) return null;
  const datum = new Date(Math.round((sekunden + EPOCHE_2001) * 1000));
  return Number.isNaN(datum.getTime()) ? null : datum.toISOString().replace(/\.\d{3}Z$/, 'Z');
}

function notizen() {
  return liesListe('notizen.json', 'Notizen').filter((n) => typeof n.id === 'string');
}

function kopf(n) {
  return { id: n.id, art: text(n.art), titel: text(n.titel), datum: isoDatum(n.datum) };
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
      return notizen().map(kopf);
    },
  },
  {
    name: 'notiz_lesen',
    description: 'Liest eine Notiz: Titel, Datum, Mitschrift und Zusammenfassung.',
    inputSchema: {
      type: 'object',
      properties: { id: { type: 'string', description: 'Die ID aus notizen_auflisten' } },
      required: ['id'],
    },
    ausfuehren(argumente) {
      const id = text(argumente.id).trim().toUpperCase();
      if (!id) throw new Lesefehler('Bitte die ID einer Notiz angeben.');
      const notiz = notizen().find((n) => n.id.toUpperCase() === id);
      if (!notiz) throw new Lesefehler('Keine Notiz mit dieser ID gefunden.');
      return { ...kopf(notiz), mitschrift: text(notiz.mitschrift), zusammenfassung: text(notiz.zusammenfassung) };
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
      for (const n of notizen()) {
        if (uebrig <= 0) break;
        const funde = [];
        for (const feld of [text(n.titel), text(n.zusammenfassung), text(n.mitschrift)]) {
          funde.push(...stellen(feld, begriff, Math.min(uebrig, STELLEN_JE_NOTIZ) - funde.length));
          if (funde.length >= Math.min(uebrig, STELLEN_JE_NOTIZ)) break;
        }
        if (funde.length > 0) {
          ergebnis.push({ ...kopf(n), stellen: funde });
          uebrig -= funde.length;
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
      return liesListe('dictionary.json', 'Wörterbuch-Einträge').map((e) => (
        e.isTypo === false || !text(e.wrong)
          ? { begriff: text(e.correct) }
          : { gehoert: text(e.wrong), geschrieben: text(e.correct) }));
    },
  },
];

function antworte(nachricht) {
  process.stdout.write(`${JSON.stringify(nachricht)}\n`);
}

function fehler(id, code, meldung) {
  antworte({ jsonrpc: '2.0', id, error: { code, message: meldung } });
}

function werkzeugAufruf(params) {
  const werkzeug = WERKZEUGE.find((w) => w.name === params.name);
  if (!werkzeug) return null;
  const argumente = params.arguments && typeof params.arguments === 'object' ? params.arguments : {};
  try {
    const ergebnis = werkzeug.ausfuehren(argumente);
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
  const istAnfrage = 'id' in nachricht && nachricht.id !== null
    && (typeof nachricht.id === 'string' || typeof nachricht.id === 'number');
  if (!istAnfrage) return; // notifications (notifications/initialized, cancelled, ...) get no answer
  const { id, method } = nachricht;
  const params = nachricht.params && typeof nachricht.params === 'object' ? nachricht.params : {};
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
      const ergebnis = werkzeugAufruf(params);
      if (!ergebnis) {
        fehler(id, -32602, `Unknown tool: ${String(params.name)}`);
      } else {
        antworte({ jsonrpc: '2.0', id, result: ergebnis });
      }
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
