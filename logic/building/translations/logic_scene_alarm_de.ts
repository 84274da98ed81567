<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Hausstatus_Scene_Gruppe</name>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Hausstatus Byte</translation>
    </message>
    <message>
        <source>Szene gestartet</source>
        <translation>Szene gestartet</translation>
    </message>
    <message>
        <source>Erste Szene</source>
        <translation>Erste Szene</translation>
    </message>
    <message>
        <source>Szenen Anzahl</source>
        <translation>Szenen Anzahl</translation>
    </message>
    <message>
        <source>Anzahl Szenen</source>
        <translation>Anzahl Szenen</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Adressen generieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_Scene_Einzel</name>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Hausstatus Byte</translation>
    </message>
    <message>
        <source>Szene gestartet</source>
        <translation>Szene gestartet</translation>
    </message>
    <message>
        <source>Szene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>Auswahl Szene</source>
        <translation>Auswahl Szene</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Adressen generieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_AW_Sim</name>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Hausstatus Byte</translation>
    </message>
    <message>
        <source>Betriebsart</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>Anzahl Ausgänge</source>
        <translation>Anzahl Ausgänge</translation>
    </message>
    <message>
        <source>Diagnose Level</source>
        <translation>Diagnose Level</translation>
    </message>
    <message>
        <source>Betriebsart(0=Aus,1=Play,2=Rec,3=Tst)</source>
        <translation>Betriebsart(0=Aus,1=Play,2=Rec,3=Tst)</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Adressen generieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Alarm_Melder</name>
    <message>
        <source>Melder Typ</source>
        <translation>Melder Typ</translation>
    </message>
    <message>
        <source>Melder Überwachung</source>
        <translation>Melder Überwachung</translation>
    </message>
    <message>
        <source>Melder Zyklisch lesen</source>
        <translation>Melder Zyklisch lesen</translation>
    </message>
    <message>
        <source>Sabotage Typ</source>
        <translation>Sabotage Typ</translation>
    </message>
    <message>
        <source>Sabotage Überwachung</source>
        <translation>Sabotage Überwachung</translation>
    </message>
    <message>
        <source>Sabotage Zyklisch lesen</source>
        <translation>Sabotage Zyklisch lesen</translation>
    </message>
    <message>
        <source>Immer bereit</source>
        <translation>Immer bereit</translation>
    </message>
    <message>
        <source>Melder</source>
        <translation>Melder</translation>
    </message>
    <message>
        <source>Sabotage</source>
        <translation>Sabotage</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Bereit</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Bereit scharfschalten</source>
        <translation>Bereit scharfschalten</translation>
    </message>
    <message>
        <source>1 = Bereit</source>
        <translation>1 = Bereit</translation>
    </message>
    <message>
        <source>0 = Bereit</source>
        <translation>0 = Bereit</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Adressen generieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Alarm Melder</source>
        <translation>Alarm Melder</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Alarm_Bereich</name>
    <message>
        <source>Anzahl Melder</source>
        <translation>Anzahl Melder</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Innen</source>
        <translation>Innen</translation>
    </message>
    <message>
        <source>Außen</source>
        <translation>Außen</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Bereit</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Bereit scharfschalten</source>
        <translation>Bereit scharfschalten</translation>
    </message>
    <message>
        <source>Sabotage</source>
        <translation>Sabotage</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Adressen generieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Alarm Bereich</source>
        <translation>Alarm Bereich</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Alarm_Zentrale_Einfach</name>
    <message>
        <source>Scharf/Unscharf</source>
        <translation>Scharf/Unscharf</translation>
    </message>
    <message>
        <source>Rückstellen</source>
        <translation>Rückstellen</translation>
    </message>
    <message>
        <source>Bereit</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Scharf Vorwarnung</source>
        <translation>Scharf Vorwarnung</translation>
    </message>
    <message>
        <source>Scharf Zeit</source>
        <translation>Scharf Zeit</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Scharf</translation>
    </message>
    <message>
        <source>Alarm Vorwarnung</source>
        <translation>Alarm Vorwarnung</translation>
    </message>
    <message>
        <source>Alarm Zeit</source>
        <translation>Alarm Zeit</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Anzahl Bereiche</source>
        <translation>Anzahl Bereiche</translation>
    </message>
    <message>
        <source>Verzögerung scharf</source>
        <translation>Verzögerung scharf</translation>
    </message>
    <message>
        <source>Verzögerung Alarm</source>
        <translation>Verzögerung Alarm</translation>
    </message>
    <message>
        <source>Rückstellen immer erlauben</source>
        <translation>Rückstellen immer erlauben</translation>
    </message>
    <message>
        <source>Mit Unscharf Rückstellen</source>
        <translation>Mit Unscharf Rückstellen</translation>
    </message>
    <message>
        <source>Alarm Vorwarnung Zeit</source>
        <translation>Alarm Vorwarnung Zeit</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Adressen generieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Alarm Zentrale</source>
        <translation>Alarm Zentrale</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen</name>
    <message>
        <source>Außenbereich S/US</source>
        <translation>Außenbereich S/US</translation>
    </message>
    <message>
        <source>Außen+Innenbereich S/US</source>
        <translation>Außen+Innenbereich S/US</translation>
    </message>
    <message>
        <source>Rückstellen</source>
        <translation>Rückstellen</translation>
    </message>
    <message>
        <source>Außen+Innen bereit</source>
        <translation>Außen+Innen bereit</translation>
    </message>
    <message>
        <source>Außen+Innen scharf Vorwarnung</source>
        <translation>Außen+Innen scharf Vorwarnung</translation>
    </message>
    <message>
        <source>Außen+Innen scharf Zeit</source>
        <translation>Außen+Innen scharf Zeit</translation>
    </message>
    <message>
        <source>Außen+Innen scharf</source>
        <translation>Außen+Innen scharf</translation>
    </message>
    <message>
        <source>Außen bereit</source>
        <translation>Außen bereit</translation>
    </message>
    <message>
        <source>Außen scharf Vorwarnung</source>
        <translation>Außen scharf Vorwarnung</translation>
    </message>
    <message>
        <source>Außen scharf Zeit</source>
        <translation>Außen scharf Zeit</translation>
    </message>
    <message>
        <source>Außen scharf</source>
        <translation>Außen scharf</translation>
    </message>
    <message>
        <source>Alarm Vorwarnung</source>
        <translation>Alarm Vorwarnung</translation>
    </message>
    <message>
        <source>Alarm Zeit</source>
        <translation>Alarm Zeit</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Anzahl Bereiche</source>
        <translation>Anzahl Bereiche</translation>
    </message>
    <message>
        <source>Verzögerung scharf innen</source>
        <translation>Verzögerung scharf innen</translation>
    </message>
    <message>
        <source>Verzögerung scharf außen</source>
        <translation>Verzögerung scharf außen</translation>
    </message>
    <message>
        <source>Verzögerung Alarm</source>
        <translation>Verzögerung Alarm</translation>
    </message>
    <message>
        <source>Rückstellen immer erlauben</source>
        <translation>Rückstellen immer erlauben</translation>
    </message>
    <message>
        <source>Mit Unscharf Rückstellen</source>
        <translation>Mit Unscharf Rückstellen</translation>
    </message>
    <message>
        <source>Außen scharf/unscharf</source>
        <translation>Außen scharf/unscharf</translation>
    </message>
    <message>
        <source>Innen scharf/unscharf</source>
        <translation>Innen scharf/unscharf</translation>
    </message>
    <message>
        <source>Alarm Vorwarnung Zeit</source>
        <translation>Alarm Vorwarnung Zeit</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Adressen generieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Alarm Zentrale</source>
        <translation>Alarm Zentrale</translation>
    </message>
</context>
</TS>
