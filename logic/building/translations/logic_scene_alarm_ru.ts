<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Hausstatus_Scene_Gruppe</name>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Байт состояния дома</translation>
    </message>
    <message>
        <source>Szene gestartet</source>
        <translation>Сцена запущена</translation>
    </message>
    <message>
        <source>Erste Szene</source>
        <translation>Первая сцена</translation>
    </message>
    <message>
        <source>Szenen Anzahl</source>
        <translation>Количество сцен</translation>
    </message>
    <message>
        <source>Anzahl Szenen</source>
        <translation>Количество сцен</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_Scene_Einzel</name>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Байт состояния дома</translation>
    </message>
    <message>
        <source>Szene gestartet</source>
        <translation>Сцена запущена</translation>
    </message>
    <message>
        <source>Szene</source>
        <translation>Сцена</translation>
    </message>
    <message>
        <source>Auswahl Szene</source>
        <translation>Выбор сцены</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_AW_Sim</name>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Байт состояния дома</translation>
    </message>
    <message>
        <source>Betriebsart</source>
        <translation>Режим работы</translation>
    </message>
    <message>
        <source>Anzahl Ausgänge</source>
        <translation>Количество выходов</translation>
    </message>
    <message>
        <source>Diagnose Level</source>
        <translation>Уровень диагностики</translation>
    </message>
    <message>
        <source>Betriebsart(0=Aus,1=Play,2=Rec,3=Tst)</source>
        <translation>Режим работы(0=Выкл,1=Воспр,2=Запись,3=Тест)</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Alarm_Melder</name>
    <message>
        <source>Melder Typ</source>
        <translation>Тип датчика</translation>
    </message>
    <message>
        <source>Melder Überwachung</source>
        <translation>Контроль датчика</translation>
    </message>
    <message>
        <source>Melder Zyklisch lesen</source>
        <translation>Циклически читать датчик</translation>
    </message>
    <message>
        <source>Sabotage Typ</source>
        <translation>Тип саботажа</translation>
    </message>
    <message>
        <source>Sabotage Überwachung</source>
        <translation>Контроль саботажа</translation>
    </message>
    <message>
        <source>Sabotage Zyklisch lesen</source>
        <translation>Циклически читать саботаж</translation>
    </message>
    <message>
        <source>Immer bereit</source>
        <translation>Всегда готов</translation>
    </message>
    <message>
        <source>Melder</source>
        <translation>Датчик</translation>
    </message>
    <message>
        <source>Sabotage</source>
        <translation>Саботаж</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Bereit</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Bereit scharfschalten</source>
        <translation>Готово к постановке</translation>
    </message>
    <message>
        <source>1 = Bereit</source>
        <translation>1 = готов</translation>
    </message>
    <message>
        <source>0 = Bereit</source>
        <translation>0 = готов</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Alarm Melder</source>
        <translation>Извещатели сигнализации</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Alarm_Bereich</name>
    <message>
        <source>Anzahl Melder</source>
        <translation>Количество датчиков</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Innen</source>
        <translation>Внутри</translation>
    </message>
    <message>
        <source>Außen</source>
        <translation>Снаружи</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Bereit</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Bereit scharfschalten</source>
        <translation>Готово к постановке</translation>
    </message>
    <message>
        <source>Sabotage</source>
        <translation>Саботаж</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Alarm Bereich</source>
        <translation>Зоны сигнализации</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Alarm_Zentrale_Einfach</name>
    <message>
        <source>Scharf/Unscharf</source>
        <translation>Охрана вкл/выкл</translation>
    </message>
    <message>
        <source>Rückstellen</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Bereit</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Scharf Vorwarnung</source>
        <translation>Предупреждение о постановке</translation>
    </message>
    <message>
        <source>Scharf Zeit</source>
        <translation>Время постановки</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>На охране</translation>
    </message>
    <message>
        <source>Alarm Vorwarnung</source>
        <translation>Предупреждение о тревоге</translation>
    </message>
    <message>
        <source>Alarm Zeit</source>
        <translation>Время тревоги</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>Anzahl Bereiche</source>
        <translation>Количество зон</translation>
    </message>
    <message>
        <source>Verzögerung scharf</source>
        <translation>Задержка постановки</translation>
    </message>
    <message>
        <source>Verzögerung Alarm</source>
        <translation>Задержка тревоги</translation>
    </message>
    <message>
        <source>Rückstellen immer erlauben</source>
        <translation>Всегда разрешать сброс</translation>
    </message>
    <message>
        <source>Mit Unscharf Rückstellen</source>
        <translation>Сброс при снятии с охраны</translation>
    </message>
    <message>
        <source>Alarm Vorwarnung Zeit</source>
        <translation>Время предупреждения о тревоге</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Alarm Zentrale</source>
        <translation>Центр сигнализации</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen</name>
    <message>
        <source>Außenbereich S/US</source>
        <translation>Наружные зоны вкл/выкл</translation>
    </message>
    <message>
        <source>Außen+Innenbereich S/US</source>
        <translation>Зоны снаружи+внутри вкл/выкл</translation>
    </message>
    <message>
        <source>Rückstellen</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Außen+Innen bereit</source>
        <translation>Снаружи+внутри готово</translation>
    </message>
    <message>
        <source>Außen+Innen scharf Vorwarnung</source>
        <translation>Снаружи+внутри: предупреждение о постановке</translation>
    </message>
    <message>
        <source>Außen+Innen scharf Zeit</source>
        <translation>Снаружи+внутри: время постановки</translation>
    </message>
    <message>
        <source>Außen+Innen scharf</source>
        <translation>Снаружи+внутри на охране</translation>
    </message>
    <message>
        <source>Außen bereit</source>
        <translation>Снаружи готово</translation>
    </message>
    <message>
        <source>Außen scharf Vorwarnung</source>
        <translation>Снаружи: предупреждение о постановке</translation>
    </message>
    <message>
        <source>Außen scharf Zeit</source>
        <translation>Снаружи: время постановки</translation>
    </message>
    <message>
        <source>Außen scharf</source>
        <translation>Снаружи на охране</translation>
    </message>
    <message>
        <source>Alarm Vorwarnung</source>
        <translation>Предупреждение о тревоге</translation>
    </message>
    <message>
        <source>Alarm Zeit</source>
        <translation>Время тревоги</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>Anzahl Bereiche</source>
        <translation>Количество зон</translation>
    </message>
    <message>
        <source>Verzögerung scharf innen</source>
        <translation>Задержка постановки внутри</translation>
    </message>
    <message>
        <source>Verzögerung scharf außen</source>
        <translation>Задержка постановки снаружи</translation>
    </message>
    <message>
        <source>Verzögerung Alarm</source>
        <translation>Задержка тревоги</translation>
    </message>
    <message>
        <source>Rückstellen immer erlauben</source>
        <translation>Всегда разрешать сброс</translation>
    </message>
    <message>
        <source>Mit Unscharf Rückstellen</source>
        <translation>Сброс при снятии с охраны</translation>
    </message>
    <message>
        <source>Außen scharf/unscharf</source>
        <translation>Снаружи: охрана вкл/выкл</translation>
    </message>
    <message>
        <source>Innen scharf/unscharf</source>
        <translation>Внутри: охрана вкл/выкл</translation>
    </message>
    <message>
        <source>Alarm Vorwarnung Zeit</source>
        <translation>Время предупреждения о тревоге</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Alarm Zentrale</source>
        <translation>Центр сигнализации</translation>
    </message>
</context>
</TS>
