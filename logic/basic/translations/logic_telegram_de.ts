<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Bit_Tgm_In</name>
    <message>
        <source>Adresse Telegramm</source>
        <translation>Adresse Telegramm</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Impulszeit</source>
        <translation>Impulszeit</translation>
    </message>
    <message>
        <source>Nur Schreibbefehle</source>
        <translation>Nur Schreibbefehle</translation>
    </message>
    <message>
        <source>Nur Wert ein senden</source>
        <translation>Nur Wert ein senden</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Wert aus</source>
        <translation>Wert aus</translation>
    </message>
    <message>
        <source>Wert ein</source>
        <translation>Wert ein</translation>
    </message>
    <message>
        <source>Wert ein/aus verwenden</source>
        <translation>Wert ein/aus verwenden</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Tgm_Out</name>
    <message>
        <source>Nur Wert Ein senden</source>
        <translation>Nur Wert Ein senden</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Wert Aus</source>
        <translation>Wert Aus</translation>
    </message>
    <message>
        <source>Wert Ein</source>
        <translation>Wert Ein</translation>
    </message>
    <message>
        <source>Wert Ein/Aus verwenden</source>
        <translation>Wert Ein/Aus verwenden</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Scene_Start_Trigger</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Ausgang Wert</source>
        <translation>Ausgang Wert</translation>
    </message>
    <message>
        <source>Auswahl Szene</source>
        <translation>Auswahl Szene</translation>
    </message>
    <message>
        <source>Szene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Scene_Start</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Auswahl Szene</source>
        <translation>Auswahl Szene</translation>
    </message>
    <message>
        <source>Fallende Flanke</source>
        <translation>Fallende Flanke</translation>
    </message>
    <message>
        <source>Flankenwechsel</source>
        <translation>Flankenwechsel</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Steigende Flanke</source>
        <translation>Steigende Flanke</translation>
    </message>
    <message>
        <source>Szene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>Telegramm</source>
        <translation>Telegramm</translation>
    </message>
    <message>
        <source>Telegramm 0</source>
        <translation>Telegramm 0</translation>
    </message>
    <message>
        <source>Telegramm 1</source>
        <translation>Telegramm 1</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Scene</name>
    <message>
        <source>Anzahl Ausgänge</source>
        <translation>Anzahl Ausgänge</translation>
    </message>
    <message>
        <source>Ausgang %1</source>
        <translation>Ausgang %1</translation>
    </message>
    <message>
        <source>Fallende Flanke</source>
        <translation>Fallende Flanke</translation>
    </message>
    <message>
        <source>Flankenwechsel</source>
        <translation>Flankenwechsel</translation>
    </message>
    <message>
        <source>Steigende Flanke</source>
        <translation>Steigende Flanke</translation>
    </message>
    <message>
        <source>Telegramm</source>
        <translation>Telegramm</translation>
    </message>
    <message>
        <source>Telegramm 0</source>
        <translation>Telegramm 0</translation>
    </message>
    <message>
        <source>Telegramm 1</source>
        <translation>Telegramm 1</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Wartezeit</source>
        <translation>Wartezeit</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Const</name>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Konstanter Wert</source>
        <translation>Konstanter Wert</translation>
    </message>
    <message>
        <source>Minimum Breite Anzeige</source>
        <translation>Minimum Breite Anzeige</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Label</name>
    <message>
        <source>Anzeigeformat</source>
        <translation>Anzeigeformat</translation>
    </message>
    <message>
        <source>Minimum Breite Anzeige</source>
        <translation>Minimum Breite Anzeige</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Comment</name>
    <message>
        <source>Minimum Breite</source>
        <translation>Minimum Breite</translation>
    </message>
</context>
</TS>
