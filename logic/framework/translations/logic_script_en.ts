<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Script</name>
    <message>
        <source>Anzahl Ausgänge</source>
        <translation>Number of outputs</translation>
    </message>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Number of inputs</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Timer 1s verwenden</source>
        <translation>Use 1 s timer</translation>
    </message>
    <message>
        <source>onTgm (Telegramme empfangen) aufrufen</source>
        <translation>Call onTgm (receive telegrams)</translation>
    </message>
    <message>
        <source>onTgm (Telegramme empfangen) filter deaktivieren</source>
        <translation>Disable the onTgm (receive telegrams) filter</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Script_Edit_Dlg</name>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Befehle</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Script wirklich löschen und Vorlage einfügen?</source>
        <translation>Really delete the script and insert the template?</translation>
    </message>
    <message>
        <source>Speichern und an Steuerung übertragen</source>
        <translation>Save and transfer to the controller</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Tracefenster löschen</source>
        <translation>Clear trace window</translation>
    </message>
    <message>
        <source>Vorsicht: Alle Änderungen werden überschriben.</source>
        <translation>Caution: all changes will be overwritten.</translation>
    </message>
    <message>
        <source>Watchfenster löschen</source>
        <translation>Clear watch window</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Änderungen speichern?</source>
        <translation>Save changes?</translation>
    </message>
</context>
</TS>
