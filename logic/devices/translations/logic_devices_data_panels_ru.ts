<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_JSON</name>
    <message>
        <source>Freigabe (optional)</source>
        <translation>Разрешение (необязательно)</translation>
    </message>
    <message>
        <source>IP Adresse</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Intervall s</source>
        <translation>Интервал, с</translation>
    </message>
    <message>
        <source>Tiemout Abfrage s</source>
        <translation>Тайм-аут запроса, с</translation>
    </message>
    <message>
        <source>Debug Level</source>
        <translation>Уровень отладки</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Vorlage</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Authentification</source>
        <translation>Аутентификация</translation>
    </message>
    <message>
        <source>AWATTAR</source>
        <translation>AWATTAR</translation>
    </message>
    <message>
        <source>World Time API</source>
        <translation>World Time API</translation>
    </message>
    <message>
        <source>Name:Password</source>
        <translation>Имя:Пароль</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_WR_Fronius</name>
    <message>
        <source>Freigabe (optional)</source>
        <translation>Разрешение (необязательно)</translation>
    </message>
    <message>
        <source>IP Adresse</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Intervall s</source>
        <translation>Интервал, с</translation>
    </message>
    <message>
        <source>Tiemout Abfrage s</source>
        <translation>Тайм-аут запроса, с</translation>
    </message>
    <message>
        <source>Debug Level</source>
        <translation>Уровень отладки</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Vorlage</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>GetInverterRealtimeData, System</source>
        <translation>GetInverterRealtimeData, система</translation>
    </message>
    <message>
        <source>GetInverterRealtimeData, Device=1</source>
        <translation>GetInverterRealtimeData, Device=1</translation>
    </message>
    <message>
        <source>GetMeterRealtimeData</source>
        <translation>GetMeterRealtimeData</translation>
    </message>
    <message>
        <source>GetStorageRealtimeData.cgi System</source>
        <translation>GetStorageRealtimeData.cgi, система</translation>
    </message>
    <message>
        <source>GetPowerFlowRealtimeData.fcgi</source>
        <translation>GetPowerFlowRealtimeData.fcgi</translation>
    </message>
    <message>
        <source>GetMeterRealtimeData, Smartmeter</source>
        <translation>GetMeterRealtimeData, умный счётчик</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_JSON_Dlg</name>
    <message>
        <source>Daten</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Ключ</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Elsner</name>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>Schnittstelle Manuell</source>
        <translation>Интерфейс вручную</translation>
    </message>
    <message>
        <source>Außentemperatur Grad</source>
        <translation>Наружная температура, °C</translation>
    </message>
    <message>
        <source>Helligkeit Süd</source>
        <translation>Яркость юг</translation>
    </message>
    <message>
        <source>Helligkeit West</source>
        <translation>Яркость запад</translation>
    </message>
    <message>
        <source>Helligkeit Ost</source>
        <translation>Яркость восток</translation>
    </message>
    <message>
        <source>Dämmerung 1/0</source>
        <translation>Сумерки 1/0</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Дневной свет</translation>
    </message>
    <message>
        <source>Wind m/s</source>
        <translation>Ветер, м/с</translation>
    </message>
    <message>
        <source>Wind km/h</source>
        <translation>Ветер, км/ч</translation>
    </message>
    <message>
        <source>Regen 1/0</source>
        <translation>Дождь 1/0</translation>
    </message>
    <message>
        <source>Kommunikationsfehler</source>
        <translation>Ошибка связи</translation>
    </message>
    <message>
        <source>Helligkeit Maximum</source>
        <translation>Максимальная яркость</translation>
    </message>
    <message>
        <source>Wochentag: 1-7</source>
        <translation>День недели: 1-7</translation>
    </message>
    <message>
        <source>Datum: Tag</source>
        <translation>Дата: день</translation>
    </message>
    <message>
        <source>Datum: Monat</source>
        <translation>Дата: месяц</translation>
    </message>
    <message>
        <source>Datum: Jahr</source>
        <translation>Дата: год</translation>
    </message>
    <message>
        <source>Uhrzeit: Std</source>
        <translation>Время: час</translation>
    </message>
    <message>
        <source>Uhrzeit: Min</source>
        <translation>Время: минута</translation>
    </message>
    <message>
        <source>Uhrzeit: Sec</source>
        <translation>Время: секунда</translation>
    </message>
    <message>
        <source>Sommerzeit</source>
        <translation>Летнее время</translation>
    </message>
    <message>
        <source>Azimut</source>
        <translation>Азимут</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Высота солнца</translation>
    </message>
    <message>
        <source>Längengrad</source>
        <translation>Долгота</translation>
    </message>
    <message>
        <source>Breitengrad</source>
        <translation>Широта</translation>
    </message>
    <message>
        <source>KNX Datum</source>
        <translation>Дата KNX</translation>
    </message>
    <message>
        <source>KNX Zeit</source>
        <translation>Время KNX</translation>
    </message>
    <message>
        <source>Zeitzone (1=AUT)</source>
        <translation>Часовой пояс (1=AUT)</translation>
    </message>
    <message>
        <source>Sommer/Winterzeit korrigieren</source>
        <translation>Корректировать летнее/зимнее время</translation>
    </message>
    <message>
        <source>Diagnoselevel</source>
        <translation>Уровень диагностики</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>kLux</source>
        <translation>клк</translation>
    </message>
    <message>
        <source>Lux</source>
        <translation>лк</translation>
    </message>
    <message>
        <source>Ohne GPS Empfänger</source>
        <translation>Без GPS-приёмника</translation>
    </message>
    <message>
        <source>Mit GPS Empfänger</source>
        <translation>С GPS-приёмником</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_ABI</name>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Kommunikationsfehler</source>
        <translation>Ошибка связи</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>Schnittstelle Manuell</source>
        <translation>Интерфейс вручную</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Скорость передачи</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Anzahl Sicherungsbereiche</source>
        <translation>Число охранных зон</translation>
    </message>
    <message>
        <source>Anzahl Meldebereiche</source>
        <translation>Число областей извещения</translation>
    </message>
    <message>
        <source>Anzahl Meldergruppen</source>
        <translation>Число групп извещателей</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Jablotron</name>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Reset Fehler</source>
        <translation>Сброс ошибки</translation>
    </message>
    <message>
        <source>Kommunikationsfehler</source>
        <translation>Ошибка связи</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>Schnittstelle Manuell</source>
        <translation>Интерфейс вручную</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Anzahl Bereiche</source>
        <translation>Число зон</translation>
    </message>
    <message>
        <source>Anzahl PG Ausgänge</source>
        <translation>Число выходов PG</translation>
    </message>
    <message>
        <source>Anzahl Melder</source>
        <translation>Число извещателей</translation>
    </message>
    <message>
        <source>Diagnoselevel</source>
        <translation>Уровень диагностики</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Zentral</source>
        <translation>Центральная</translation>
    </message>
    <message>
        <source>Kommunikationsfehler Anzahl</source>
        <translation>Число ошибок связи</translation>
    </message>
    <message>
        <source>Reset Kommunikationsfehler</source>
        <translation>Сброс ошибки связи</translation>
    </message>
    <message>
        <source>Scharf/Teilscharf/Unscharf</source>
        <translation>Под охраной/частично/снята</translation>
    </message>
    <message>
        <source>RM Scharf/Teilscharf/Unscharf</source>
        <translation>ОС под охраной/частично/снята</translation>
    </message>
    <message>
        <source>RM B %1: S/TS/US</source>
        <translation>ОС З %1: О/ЧО/С</translation>
    </message>
    <message>
        <source>Ausgänge PG</source>
        <translation>Выходы PG</translation>
    </message>
    <message>
        <source>RM Ausgänge PG</source>
        <translation>ОС выходы PG</translation>
    </message>
    <message>
        <source>RM Melder</source>
        <translation>ОС извещатели</translation>
    </message>
</context>
</TS>
