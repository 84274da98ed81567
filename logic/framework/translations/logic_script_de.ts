<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Script</name>
    <message>
        <source>Anzahl Ausgänge</source>
        <translation>Anzahl Ausgänge</translation>
    </message>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Anzahl Eingänge</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Timer 1s verwenden</source>
        <translation>Timer 1s verwenden</translation>
    </message>
    <message>
        <source>onTgm (Telegramme empfangen) aufrufen</source>
        <translation>onTgm (Telegramme empfangen) aufrufen</translation>
    </message>
    <message>
        <source>onTgm (Telegramme empfangen) filter deaktivieren</source>
        <translation>onTgm (Telegramme empfangen) filter deaktivieren</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Script_Edit_Dlg</name>
    <message>
        <source>Bearbeiten</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Befehle</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Script wirklich löschen und Vorlage einfügen?</source>
        <translation>Script wirklich löschen und Vorlage einfügen?</translation>
    </message>
    <message>
        <source>Speichern und an Steuerung übertragen</source>
        <translation>Speichern und an Steuerung übertragen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Tracefenster löschen</source>
        <translation>Tracefenster löschen</translation>
    </message>
    <message>
        <source>Vorsicht: Alle Änderungen werden überschriben.</source>
        <translation>Vorsicht: Alle Änderungen werden überschriben.</translation>
    </message>
    <message>
        <source>Watchfenster löschen</source>
        <translation>Watchfenster löschen</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Änderungen speichern?</source>
        <translation>Änderungen speichern?</translation>
    </message>
</context>
</TS>
